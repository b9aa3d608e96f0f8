#include "gui/scene_editor_dispatch.h"

TSceneEditorDispatch& SceneEditorDispatch() {
  static TSceneEditorDispatch dispatch;
  return dispatch;
}
