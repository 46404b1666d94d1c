#pragma once

// An empty record; nothing creates it.
struct BattlePlayerSaveData {};
