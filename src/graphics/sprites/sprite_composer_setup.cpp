#include "graphics/sprites/sprite_composer_setup.h"

#include <exception>

#include "graphics/sprites/mainrole.h"

bool CreateSpriteComposer(int32_t memoryClass, std::string& error) {
  if (qel_MainRole) return true;
  try {
    auto* composer = new Tmainrole();
    composer->SetBudgetsForMemoryClass(memoryClass);
    qel_MainRole = composer;
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}
