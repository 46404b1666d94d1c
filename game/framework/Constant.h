#pragma once

// Texts and numbers shared across the game: preference and daily-store keys, message routes, scene
// names, dialog template paths and item ids.
struct Constant {
    // --- message routes (the text equals the name, except the alias noted)
    static constexpr const char* MSG_SAVE_DATA = "MSG_SAVE_DATA";
    static constexpr const char* MSG_SAVE_DATA_BACKUP = "MSG_SAVE_DATA_BACKUP";
    static constexpr const char* MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
    static constexpr const char* MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
    static constexpr const char* MSG_UPDATE_PROPS = "MSG_UPDATE_PROPS";
    static constexpr const char* MSG_UPDATE_HANDBOOK =
        "MSG_NOTIFY_REFRESH_MAIN_TASK";  // one route with MSG_NOTIFY_REFRESH_MAIN_TASK
    static constexpr const char* MSG_UPDATE_REFRESH_MANTISCOUNT = "MSG_UPDATE_REFRESH_MANTISCOUNT";
    static constexpr const char* MSG_NOTIFY_OPEN_DIALOG = "MSG_NOTIFY_OPEN_DIALOG";
    static constexpr const char* MSG_NOTIFY_CLOSE_DIALOG = "MSG_NOTIFY_CLOSE_DIALOG";
    static constexpr const char* MSG_NOTIFY_EXEC_TASK = "MSG_NOTIFY_EXEC_TASK";
    static constexpr const char* MSG_NOTIFY_REFRESH_MAIN_TASK = "MSG_NOTIFY_REFRESH_MAIN_TASK";
    static constexpr const char* MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK =
        "MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK";
    static constexpr const char* MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA = "MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA";
    static constexpr const char* MSG_NOTIFY_REMOVE_MANTIS = "MSG_NOTIFY_REMOVE_MANTIS";
    static constexpr const char* MSG_NOTIFY_REFRESH_CHAPTRTMANTIS = "MSG_NOTIFY_REFRESH_CHAPTRTMANTIS";
    static constexpr const char* MSG_NOTIFY_REFRESH_UPENVIRONMENTUP = "MSG_NOTIFY_REFRESH_UPENVIRONMENTUP";
    static constexpr const char* MSG_NOTIFY_REFRESH_HANDBOOKITEMS = "MSG_NOTIFY_REFRESH_HANDBOOKITEMS";
    static constexpr const char* MSG_NOTIFY_REFRESH_CHAPTER = "MSG_NOTIFY_REFRESH_CHAPTER";
    static constexpr const char* MSG_NOTIFY_REFRESH_MANTISLISTS = "MSG_NOTIFY_REFRESH_MANTISLISTS";
    static constexpr const char* MSG_NOTIFY_REFRESHUNLOCKSTATE = "MSG_NOTIFY_REFRESHUNLOCKSTATE";
    static constexpr const char* MSG_NOTIFY_REFRESH_BREEDGOLD = "MSG_NOTIFY_REFRESH_BREEDGOLD";
    static constexpr const char* MSG_NOTIFY_UPDATE_MANTIS = "MSG_NOTIFY_UPDATE_MANTIS";
    static constexpr const char* MSG_NOTIFY_EXEC_TRAIN_EVENT = "MSG_NOTIFY_EXEC_TRAIN_EVENT";
    static constexpr const char* MSG_NOTIFY_PLAT_ANIM_STATUE = "MSG_NOTIFY_PLAT_ANIM_STATUE";
    static constexpr const char* MSG_NOTIFY_REFRESH_STATUE = "MSG_NOTIFY_REFRESH_STATUE";
    static constexpr const char* MSG_NOTIFY_REFRESH_BATTLEMANTISMSG = "MSG_NOTIFY_REFRESH_BATTLEMANTISMSG";
    static constexpr const char* MSG_NOTIFY_CLOSE_BATTLEMANTISMSG = "MSG_NOTIFY_CLOSE_BATTLEMANTISMSG";
    static constexpr const char* MSG_NOTIFY_SHOW_BREED_GUIDE_TIP = "MSG_NOTIFY_SHOW_BREED_GUIDE_TIP";
    static constexpr const char* MSG_NOTIFY_SHOW_SELL_GUIDE_TIP = "MSG_NOTIFY_SHOW_SELL_GUIDE_TIP";
    static constexpr const char* MSG_NOTIFY_IN_BREEDTREE = "MSG_NOTIFY_IN_BREEDTREE";
    static constexpr const char* MSG_NOTIGY_IN_BREEDHOLE = "MSG_NOTIGY_IN_BREEDHOLE";
    static constexpr const char* MSG_CLEAR_BREED_CD = "MSG_CLEAR_BREED_CD";
    static constexpr const char* MSG_REFRESH_SCENE_UI = "MSG_REFRESH_SCENE_UI";
    static constexpr const char* MSG_NOTIFY_ADD_HERO_MANTIS = "MSG_NOTIFY_ADD_HERO_MANTIS";
    static constexpr const char* MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD = "MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD";
    static constexpr const char* MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD = "MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD";
    static constexpr const char* MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD =
        "MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD";
    static constexpr const char* MSG_NOTIFY_REFRESH_DOWNCARD_MARK = "MSG_NOTIFY_REFRESH_DOWNCARD_MARK";
    static constexpr const char* MSG_NOTIFY_EGG_ENTRY_WAREHORSE = "MSG_NOTIFY_EGG_ENTRY_WAREHORSE";
    static constexpr const char* MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX = "MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX";
    static constexpr const char* MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE =
        "MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE";
    static constexpr const char* MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE = "MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE";
};
