/*
 * Holds the installed service as a plain pointer; SetMain takes no ownership of it.
 */
#include "engine/ui/TextInputService.h"

namespace glimmora {
namespace {
TextInputService* mainService = nullptr;
}

TextInputService* TextInputService::Main() { return mainService; }
void TextInputService::SetMain(TextInputService* service) { mainService = service; }

}  // namespace glimmora
