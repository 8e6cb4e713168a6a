// Fills the renderer's tables from the generated compact lists (library
// pekdata_builtin). Called once by the saver's start.
#include "saver/builtin_data.h"

#include "render/chain.h"
#include "render/shapes.h"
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
