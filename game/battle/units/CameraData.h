#pragma once

// A camera rectangle; nothing creates one yet.
struct CameraData {
    float mPosX = 0;
    float mPosY = 0;
    float mWidth = 750;
    float mHeight = 550;
    float mChangeWidth = 375;
    float mChangeHeight = 275;
};
