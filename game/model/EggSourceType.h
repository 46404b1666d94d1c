#pragma once

// Where the egg an egg screen shows lives: a farm nest or the automatic-breeding store.
enum class EggSourceType : int { None = 0, Scene = 1, Warehouse = 2 };
