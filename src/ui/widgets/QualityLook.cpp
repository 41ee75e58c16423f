/*
 * Maps a quality to a fixed name and text colour through two parallel switches that have to cover
 * the same values.
 */
#include "ui/widgets/QualityLook.h"

namespace quality_look {

const char* Name(Quality quality) {
  switch (quality) {
    case Quality::Standard: return "Standard";
    case Quality::Rare: return "Rare";
    case Quality::Epic: return "Epic";
    case Quality::Legend: return "Legend";
  }
  // Reached only by a value outside the four cases, which then reads as Standard, as in TextColor.
  return "Standard";
}

engine::Color TextColor(Quality quality) {
  switch (quality) {
    case Quality::Standard: return engine::Color::FromHex(0xC9D1D9);
    case Quality::Rare: return engine::Color::FromHex(0x8CC2F7);
    case Quality::Epic: return engine::Color::FromHex(0xD2A6F2);
    case Quality::Legend: return engine::Color::FromHex(0xFFD36B);
  }
  return engine::Color::FromHex(0xC9D1D9);
}

}  // namespace quality_look
