#pragma once
// What happens to a picture once the gallery has saved it: on a desktop nothing more (the file
// in the Pictures folder is where the player finds it); in the browser, whose files live only in
// the page, it is handed to the phone's share sheet, else downloaded (web/SavedPictureOffer.cpp).
#include <filesystem>

namespace glimmora {

void OfferSavedPicture(const std::filesystem::path& file);

}  // namespace glimmora
