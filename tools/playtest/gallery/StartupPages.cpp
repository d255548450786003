/*
 * Registers two start-up pages: one after two seconds, one at the Login scene.
 */
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

const Gallery::Pages pages([](Gallery& gallery) {
    gallery.AddScript("startup/logo", "wait 2");
    gallery.AddScript("startup/login", "until scene Login\nwait 1.5");
});

}  // namespace
}  // namespace playtest
