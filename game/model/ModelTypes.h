#pragma once

// The kinds that the player model keeps; saved as their integer values.

// Where an owned mantis lives.
enum class MantisPlace : int { None = 0, TreeHole = 1, Breed = 2 };

// What a goods record grants.
enum class GoodsType : int { None = 0, Props = 1, MantisPart = 2, Mantis = 3, HeroMantis = 4 };

enum class TaskStatus : int { None = 0, Pending = 1, Completed = 2, Received = 3 };

enum class SpecimenSlotStatue : int { Free = 0, Use = 1, Lock = 2 };

// The pages of the environment-upgrade screen.
enum class StrengthPageGroupType : int { None = 0, Breed = 1, Battle = 2, Pet = 3, Other = 4 };

enum class AdsBoxStatus : int { Appear = 0, Hide = 1 };

// The bonus offered after hatching an egg.
enum class AdTipType : int { None = -1, Twin = 0, Surely = 1, Variation = 2, Formula = 3 };
