#include "windows/assistant_service.h"

TAssistantService* qel_AssistantService = nullptr;
