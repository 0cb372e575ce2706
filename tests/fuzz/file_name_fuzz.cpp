// Fuzz target: the rule that turns a character's name into the name of its sheet pages.
// Whatever the name, every page's name is one file name in the sheet folder: no separator,
// no drive colon, no control character, and never "." or "..".

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "sheet/sheet_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string stem = qelm::sheetFileStem(name);
    for (char c : stem) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) std::abort();
    }
    if (qelm::sheetFileStem(name) != stem) std::abort();  // the same name, the same file
    const std::filesystem::path folder = "/sheets";
    for (const char* page : {"1page1.txt", "12page3.txt"}) {
        const std::filesystem::path file = folder / (stem + page);
        if (file.parent_path() != folder || file.filename() == "." || file.filename() == "..") std::abort();
    }
    return 0;
}
