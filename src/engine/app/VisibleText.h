#pragma once
// The texts a player can see on the screen right now, for scripts that
// check what they see. A text counts when its node and every ancestor are
// active, its component is enabled, neither the opacity groups down to it
// nor its colour are fully transparent, something of its box lies on the
// canvas and outside no clip mask over it, and it belongs to the loaded
// scene or the persistent root (a scene waiting in the background is not
// shown).
//
// A text is read as the node holds it, not as it was laid out: a label
// cut with an ellipsis to fit its box still reads in full, and a label
// broken into lines reads with single spaces between them.

#include <string>
#include <vector>

namespace engine {

class SceneTree;
class Text;

// The visible text components, in drawing order of the tree (the scene
// first, then the persistent root), empty texts left out.
std::vector<const Text*> VisibleTextComponents(SceneTree& tree);
// Their texts, as ComparableText reads them.
std::vector<std::string> VisibleTexts(SceneTree& tree);

// How a text overflows its box, or "" when it fits: a label that fits
// itself must not have been cut; any other must be no wider than its box
// (within half a unit) at its own size and, when it wraps at the box's
// width, its lines no taller than the box. A label with a box of no width
// or height is placed by its pivot alone and has no box to keep to.
std::string Overflow(const Text& text);

// The text as a script compares it: blanks around it dropped and each line
// break read as a single space.
std::string ComparableText(const std::string& text);

}  // namespace engine
