// libFuzzer target of catalogue entries: any text read as an item and as a weapon gives an entry
// or an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/catalogue_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!game::CatalogueLoader::ParseItem(text, error) && error.empty()) __builtin_trap();
    error.clear();
    if (!game::CatalogueLoader::ParseWeapon(text, error) && error.empty()) __builtin_trap();
    return 0;
}
