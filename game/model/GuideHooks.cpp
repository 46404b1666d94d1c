/*
 * Holds the one shared GuideHooks, created on first use.
 */
#include "model/GuideHooks.h"

GuideHooks& GuideHooks::Instance() {
    static GuideHooks hooks;
    return hooks;
}
