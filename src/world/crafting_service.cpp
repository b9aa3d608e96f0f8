#include "world/crafting_service.h"

TCraftingService* qel_CraftingService = nullptr;
uint8_t ToolUseFlag = 0;

void OpenRecipeWindowForTool(uint16_t listCode) {
  if (qel_CraftingService) qel_CraftingService->OpenForTool(listCode);
}

void OpenCategoryPickerForTool(uint16_t tool) {
  if (qel_CraftingService) qel_CraftingService->OpenPickerForTool(tool);
}
