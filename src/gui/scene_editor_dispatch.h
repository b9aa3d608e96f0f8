#pragma once
// The scene editors' input, shared by the editors that come with several
// areas (the home and headquarters layout editors, the ship editor, the
// light builder, the sea-zone editor): the gui area installs one dispatcher
// as the routing's editor input, and each editor's area gives it its own
// input for its kind. Calls for a kind nobody installed do nothing.
#include "gui/input_areas.h"

enum class TSceneEditorKind : uint8_t { Home, Headquarters, Ship, Light, SeaZone, Count };

class TSceneEditorDispatch : public TSceneEditorInput {
 public:
  void Set(TSceneEditorKind kind, TSceneEditorInput& input) {
    FInputs[static_cast<size_t>(kind)] = &input;
  }
  void Clear(TSceneEditorKind kind) { FInputs[static_cast<size_t>(kind)] = nullptr; }

  void BuildShipPress(int button, TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Ship)) i->BuildShipPress(button, s, x, y);
  }
  void BuildShipMove(TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Ship)) i->BuildShipMove(s, x, y);
  }
  void BuildShipRelease(int button, TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Ship)) i->BuildShipRelease(button, s, x, y);
  }
  void ShipStockKey(uint16_t key) override {
    if (auto* i = Of(TSceneEditorKind::Ship)) i->ShipStockKey(key);
  }
  void BuildLightPress(int button, TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Light)) i->BuildLightPress(button, s, x, y);
  }
  void BuildLightMove(TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Light)) i->BuildLightMove(s, x, y);
  }
  void BuildLightRelease(int button, TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::Light)) i->BuildLightRelease(button, s, x, y);
  }
  bool LayoutEditorActive(TLayoutEditor e) const override {
    const auto* i = Of(Layout(e));
    return i && i->LayoutEditorActive(e);
  }
  void LayoutPaletteRightPress(TLayoutEditor e, TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(Layout(e))) i->LayoutPaletteRightPress(e, s, x, y);
  }
  void LayoutBeginDrag(TLayoutEditor e) override {
    if (auto* i = Of(Layout(e))) i->LayoutBeginDrag(e);
  }
  void LayoutEndDrag(TLayoutEditor e) override {
    if (auto* i = Of(Layout(e))) i->LayoutEndDrag(e);
  }
  void LayoutTrack(TLayoutEditor e, int32_t x, int32_t y) override {
    if (auto* i = Of(Layout(e))) i->LayoutTrack(e, x, y);
  }
  // Both layout editors hear the arrow keys; each scrolls only its own
  // scene kind.
  void LayoutEditorScroll(int direction) override {
    for (TSceneEditorKind k : {TSceneEditorKind::Home, TSceneEditorKind::Headquarters})
      if (auto* i = Of(k)) i->LayoutEditorScroll(direction);
  }
  void SeaBuildRightPress(TShiftState s, int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::SeaZone)) i->SeaBuildRightPress(s, x, y);
  }
  void SeaZonePress(int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::SeaZone)) i->SeaZonePress(x, y);
  }
  void SeaZoneRelease() override {
    if (auto* i = Of(TSceneEditorKind::SeaZone)) i->SeaZoneRelease();
  }
  void SeaZoneMove(int32_t x, int32_t y) override {
    if (auto* i = Of(TSceneEditorKind::SeaZone)) i->SeaZoneMove(x, y);
  }
  void SeaZoneCursorKey(uint16_t key) override {
    if (auto* i = Of(TSceneEditorKind::SeaZone)) i->SeaZoneCursorKey(key);
  }

 private:
  static TSceneEditorKind Layout(TLayoutEditor e) {
    return e == TLayoutEditor::Home ? TSceneEditorKind::Home : TSceneEditorKind::Headquarters;
  }
  TSceneEditorInput* Of(TSceneEditorKind k) const { return FInputs[static_cast<size_t>(k)]; }
  TSceneEditorInput* FInputs[static_cast<size_t>(TSceneEditorKind::Count)] = {};
};

// The one dispatcher of the program.
TSceneEditorDispatch& SceneEditorDispatch();
