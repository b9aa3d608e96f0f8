#include "app/chat_permissions.h"

TChatPermissions& ChatPermissions() {
  static TChatPermissions permissions;
  return permissions;
}
