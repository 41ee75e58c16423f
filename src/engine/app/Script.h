#pragma once
// Scripted input for headless runs and screen tests. One command a line:
//   wait S                  let S seconds of game time pass
//   click PATH              press and release on the centre of the node at PATH
//   click X Y               press and release at canvas point X Y
//   press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 S      press at 1, move to 2 over S seconds, release
//   key back                the back key (Escape)
//   type TEXT               type TEXT (everything after "type ", any script,
//                           blanks kept but at the line's end) into the
//                           focused text field, as a keyboard would
//   screenshot FILE.png     write the current frame
//   expect scene NAME       the loaded scene is NAME, or the run stops
//   expect text TEXT        some visible text shows TEXT (the rest of the line)
//   expect texts fit        every visible text keeps within its box
//   expect CHECK VALUE      a check the game installed on the app reads VALUE
//                           (see App::SetScriptCheck), e.g. "expect popup none"
// Canvas points are layout units of the 1080 × 1920 canvas, origin top-left,
// y down; a point outside it is an error. Blank lines and lines starting
// with '#' are ignored.

#include <string>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

inline constexpr float kScriptCanvasWidth = 1080.0f;
inline constexpr float kScriptCanvasHeight = 1920.0f;

enum class ScriptVerb {
  Wait,
  ClickPath,
  ClickPoint,
  Press,
  Move,
  Release,
  Drag,
  KeyBack,
  KeyLetter,  // text: the letter
  Type,       // text: what is typed
  Screenshot,
  ExpectScene,
  ExpectText,
  ExpectTextsFit,
  ExpectCheck,
};

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Wait;
  int line = 0;          // 1-based line in the file
  float seconds = 0.0f;  // wait, drag
  Vector2 from;          // click, press, move, release, drag start
  Vector2 to;            // drag end
  std::string text;      // node path, file name, or the value an expect wants
  std::string check;     // expect CHECK VALUE: the check's name
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." on failure
  bool Ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(const std::string& source);

}  // namespace engine
