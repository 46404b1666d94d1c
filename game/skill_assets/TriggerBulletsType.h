#pragma once

// When a projectile releases its child projectiles. Nothing releases on Delay.
enum class TriggerBulletsType : int { None = 0, Immediately = 1, Delay = 2, Interval = 3, Hit = 4 };
