/*
 * Takes the saved picture's path and does nothing with it.
 */
#include "engine/platform/SavedPictureOffer.h"

namespace glimmora {

void OfferSavedPicture(const std::filesystem::path&) {}

}  // namespace glimmora
