#pragma once

// When a projectile strikes: on contact (None and CollisionAndDestroy), once after a delay, or at a
// fixed period.
enum class BulletDamageType : int { None = 0, CollisionAndDestroy = 1, Delay = 2, Interval = 3 };
