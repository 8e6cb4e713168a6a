// Part of pekdata_builtin: fills the renderer's tables from the generated
// compact lists. Called once by the saver window's creation.
#include "render/chain.h"
#include "render/shapes.h"
#include "saver/builtin_data.h"
#include "text/glyphs.h"
#include "text/latin.h"

namespace pek {

void UnpackBuiltInData() {
    UnpackCompactList(BuiltInLinkList(), Chain.LinkShapes, false);
    UnpackCompactList(BuiltInGlyphList(), GlyphTable.Glyphs, true);
    UnpackCompactList(BuiltInShapeList(), ShapeTable.Shapes, true);
    UnpackCompactList(BuiltInLatinList(), LatinTable.Glyphs, true);
}

}  // namespace pek
