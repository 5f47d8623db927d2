#pragma once

namespace game::content {

// Registers the hazards and moving objects of the maps: the templates "Hazard_<type>" and the
// map object types below, with their properties (all optional unless marked):
//   Spike          rising spikes, as wide as the rectangle: timeUp, timeDown, timeDelay
//   SpikeDie       death spikes, as wide as the rectangle
//   Lava           lava filling the rectangle: speedX, speedY (its flow, textures per second)
//   Laser          a wall laser as tall as the rectangle: timeOn, timeDelay, damage (int)
//   SwordDown      a sword hanging at the point: dame (int)
//   MovingPlatform a platform that carries the hero, its top at the point or the rectangle's top,
//                  as wide as the rectangle: pointEnd (object, required), speed, timeDelayStart,
//                  timeDelayLoop
//   MovingMace     a spiked ball on a track: the same properties as MovingPlatform
//   FireRay        a ray of fire from the point, as long as the rectangle: dame (int), faceLeft
//   PaintPoint     a marker, such as a track's far end: index (int), radios
// Also makes the flowing frames of the lava's surface.
void RegisterHazardTemplates();

}  // namespace game::content
