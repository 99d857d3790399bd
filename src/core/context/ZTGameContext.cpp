/*
 * Defines the shared generator, seeded from std::random_device during static initialisation.
 */
#include "core/context/ZTGameContext.h"

#include <random>

namespace kvl {

GameRandom ZTGameContext::Rnd{std::random_device{}()};

}  // namespace kvl
