// Where the core tests find the sources and the build's files (the compiled
// drawing data, the tools): PEK_SOURCE_DIR and PEK_BUILD_DIR. Included into
// every core test source by the build; the values live in one source that the
// build writes (test_paths.cpp in the build folder), so the test objects do
// not depend on where the checkout lies and a second checkout reuses them
// through ccache.
#pragma once

namespace pek_test {
const char* SourceDir();
const char* BuildDir();
}  // namespace pek_test

#define PEK_SOURCE_DIR (::pek_test::SourceDir())
#define PEK_BUILD_DIR (::pek_test::BuildDir())
