#pragma once
// STAND-IN for the slot row's chest tiles and the chest popup, so the
// opening can be reached from the home page on this branch: a ready chest
// opens at once; any other shows a plain chest popup that starts its wait
// ("Unlock") or opens it for gems ("Open"). The real tile and chest popup
// replace this file and its .cpp when merged.

namespace chest_tile_standin {

void OnTileClick(int slot);

}  // namespace chest_tile_standin
