#include "Engine/Assets/AssetLibrary.h"

int main() {
    using namespace varnel;
    const auto errors = AssetLibrary::Validate(ContentFiles(ContentFiles::ShippedFolder()));
    for (const ContentError& error : errors)
        fmt::print(stderr, "{}\n", error.ToString());
    return errors.empty() ? 0 : 1;
}
