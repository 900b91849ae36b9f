#include "engine/platform/SavedPictureOffer.h"

#include <emscripten.h>

// The share sheet where the browser can share files (phones), else a download: the browser
// gives a taken download name a number of its own, so no earlier picture is replaced. A share
// the player cancels is not downloaded instead; one the browser refuses is.
EM_JS(void, GlimmoraOfferPicture, (const char* path), {
  const file = UTF8ToString(path);
  const name = file.substring(file.lastIndexOf('/') + 1);
  const picture = new File([FS.readFile(file)], name, {type: 'image/png'});
  const download = () => {
    const url = URL.createObjectURL(picture);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };
  if (navigator.canShare && navigator.canShare({files: [picture]})) {
    navigator.share({files: [picture]}).catch(error => { if (error.name !== 'AbortError') download(); });
  } else {
    download();
  }
});

namespace glimmora {

void OfferSavedPicture(const std::filesystem::path& file) { GlimmoraOfferPicture(file.c_str()); }

}  // namespace glimmora
