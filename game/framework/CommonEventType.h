#pragma once

// The application routes of the message bus; each text equals its name.
struct CommonEventType {
    static constexpr const char* COMMON_EVENT_TYPE_GAME_SHOW = "COMMON_EVENT_TYPE_GAME_SHOW";
    static constexpr const char* COMMON_EVENT_TYPE_GAME_HIDE = "COMMON_EVENT_TYPE_GAME_HIDE";
    static constexpr const char* COMMON_EVENT_TYPE_GAME_QUIT = "COMMON_EVENT_TYPE_GAME_QUIT";
    static constexpr const char* COMMON_EVENT_REFLASH_DATA = "COMMON_EVENT_REFLASH_DATA";
    static constexpr const char* COMMON_DIALOG_CHANGED = "COMMON_DIALOG_CHANGED";
};
