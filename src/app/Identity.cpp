/*
 * Turns the ORVALIN_VERSION macro into one constant that other files link to.
 */
#include "app/Identity.hpp"

namespace orvalin::app {

const char kAppVersion[] = ORVALIN_VERSION;

}  // namespace orvalin::app
