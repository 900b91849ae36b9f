/*
 * Joins the game to the page's JavaScript in both directions. ConnectPagePackages pulls the page's
 * list into AssetPackages and hands it a fetcher that calls out to the page; the two exported
 * functions bring arrivals and progress back into the same AssetPackages::Main().
 */
#include "engine/assets/PagePackages.h"

#include <emscripten.h>

#include <string>

#include "engine/assets/AssetPackages.h"

namespace {

// The page's list of the packages not arrived yet (web/glimmora-page.js), as JSON.
EM_JS(int, GlimmoraPendingPackagesSize, (), { return lengthBytesUTF8(Module.glimmoraPendingPackages()) + 1; });
EM_JS(void, GlimmoraPendingPackages, (char* buffer, int size), {
  stringToUTF8(Module.glimmoraPendingPackages(), buffer, size);
});
EM_JS(void, GlimmoraFetchPackage, (const char* name), { Module.glimmoraFetchPackage(UTF8ToString(name)); });

}  // namespace

namespace glimmora {

void ConnectPagePackages() {
  // Sized with room for the NUL that stringToUTF8 writes: a two-byte list "[]" takes three bytes
  // here and is two again after pop_back.
  std::string listing(static_cast<std::size_t>(GlimmoraPendingPackagesSize()), '\0');
  GlimmoraPendingPackages(listing.data(), static_cast<int>(listing.size()));
  listing.pop_back();  // the terminating NUL
  AssetPackages& packages = AssetPackages::Main();
  packages.AddListing(listing);
  packages.SetFetcher([](const std::string& name) { GlimmoraFetchPackage(name.c_str()); });
}

}  // namespace glimmora

// Called by the page.
extern "C" {

// EMSCRIPTEN_KEEPALIVE keeps the linker from dropping a function whose caller is JavaScript.
EMSCRIPTEN_KEEPALIVE void glimmora_package_arrived(const char* name) { glimmora::AssetPackages::Main().MarkArrived(name); }

EMSCRIPTEN_KEEPALIVE void glimmora_package_progress(double share) {
  glimmora::AssetPackages::Main().SetDownloadedShare(static_cast<float>(share));
}

}  // extern "C"
