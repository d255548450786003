/*
 * Copies the language codes out of SDL's list of preferred locales, in its order. Countries are
 * dropped, so a language listed for two countries appears twice.
 */
#include "platform/media/Locale.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> PreferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // An entry without a language ends the list; a null list gives no languages.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        languages.emplace_back(locale->language);
    SDL_free(locales);
    return languages;
}

}  // namespace platform
