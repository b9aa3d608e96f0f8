#pragma once
// Writers of the interface picture archives: the UI picture archives
// (UiPicEntry: int32 width, int32 height, int32 byte size = width x height x
// 2, then the RGB565 pixels), the two palette-picture archives, the guide
// pages, the light masks and the bones picture.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct UiPicture {
  std::string name;  // GBK
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // RGB565, 0 is transparent
};

// One UiPicEntry. byteSize defaults to width x height x 2; tests pass other
// values to build damaged entries.
std::string UiPicEntryBytes(int32_t width, int32_t height, const std::vector<uint16_t>& pixels);
std::string UiPicEntryBytes(int32_t width, int32_t height, int32_t byteSize,
                            const std::vector<uint16_t>& pixels);

// An archive of UiPicEntry pictures at path (resolved without regard to case).
void WriteUiPicArchive(const std::string& path, const std::vector<UiPicture>& pictures);

// A palette picture (Mem8bitEntry) of the picture's colours, colour 0 first
// (the key), with the given frame size.
std::string PaletteEntryFrom(const UiPicture& p, int32_t frameWidth, int32_t frameHeight);

// An RGB565 colour from 8-bit channels.
constexpr uint16_t Rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// Sets one pixel; points outside the picture are ignored.
void PutPixel(UiPicture& p, int32_t x, int32_t y, uint16_t colour);
// Fills a rectangle, clipped to the picture.
void FillRect(UiPicture& p, int32_t left, int32_t top, int32_t width, int32_t height,
              uint16_t colour);
// The wells of a slot grid: columns x rows cells of 36 at a pitch of 40.
void FillWells(UiPicture& p, int32_t left, int32_t top, int32_t columns, int32_t rows,
               uint16_t colour);

// Shapes for the demo and for test fixtures.
UiPicture SolidPicture(const std::string& name, int32_t width, int32_t height, uint16_t colour);
// A frame of the given thickness around a transparent middle.
UiPicture FramePicture(const std::string& name, int32_t width, int32_t height, int32_t thickness,
                       uint16_t colour);
// A raised button: light top-left edges, dark bottom-right, a face colour
// and a mark (a cross, an arrow or a bar) in the middle.
enum class ButtonMark { None, Cross, ArrowRight, ArrowLeft, Bar };
UiPicture ButtonPicture(const std::string& name, int32_t width, int32_t height, uint16_t face,
                        ButtonMark mark);
// A panel: a bevelled border around a soft vertical gradient of colour.
UiPicture PanelPicture(const std::string& name, int32_t width, int32_t height, uint16_t colour);

// The pictures the demo's "pic\menu.mrg" holds, in no particular order.
std::vector<UiPicture> DemoMenuPictures();

// The login road's pictures, each window's in its own file, stored in
// "pic\menu.mrg" beside the demo pictures; every name the forms ask for in
// both script variants.
std::vector<UiPicture> LoginFormPictures();      // login and second-password forms
std::vector<UiPicture> RoleFormPictures();       // role creation form and its pop-ups
std::vector<UiPicture> RealNamePictures();       // real-name form
std::vector<UiPicture> GameStagePictures();      // chat log and question dialogs
std::vector<UiPicture> ControlBarPictures();     // the control bar and its channel windows
// The resting mail bird in its 132 x 158 frame: the body's top left corner
// and the unread letter's (42 x 23) under its feet.
constexpr int32_t kBirdBodyX = 12, kBirdBodyY = 75, kBirdLetterX = 12, kBirdLetterY = 117;
std::vector<UiPicture> DerivedWidgetPictures();  // scroll bars, grid tabs, caret strips
std::vector<UiPicture> CommandPanelPictures();   // the command panel and its buttons
std::vector<UiPicture> InventoryPictures();      // the inventory window and its button
std::vector<UiPicture> HudPictures();            // system buttons, status windows, system menu
std::vector<UiPicture> AppearancePictures();     // appearance, costume and castration windows
std::vector<UiPicture> ArtWindowPictures();      // martial-arts window, guide and sign-up boxes
std::vector<UiPicture> CraftingPictures();       // recipe window and category picker
std::vector<UiPicture> AreaMapPictures();        // the area maps' frame and pictures (pic\smap.mrg)
// The places on the area pictures: a white mark of kAreaPlaceMark pixels
// from the point where a place's maps begin, its name in white beside it.
constexpr int32_t kAreaPlaceMark = 12, kAreaPlaceSize = 12;
constexpr uint16_t kAreaPlaceInk = Rgb565(255, 255, 255);
std::vector<UiPicture> MapWindowPictures();      // world map pages, icon, markers, arrows
std::vector<UiPicture> ChooserPictures();        // the stall chooser's carpets
std::vector<UiPicture> SmallWindowPictures();    // chat log pop-up, special options, music chooser
std::vector<UiPicture> SectListPictures();       // the list dialog's sect, stock and family lists
std::vector<UiPicture> SectWindowPictures();     // the sect windows and the situation guide
std::vector<UiPicture> ShopPictures();           // the NPC shop window and its buttons
std::vector<UiPicture> MailPictures();           // mailbox, read window and composer
std::vector<UiPicture> TradePictures();          // the safe trade's window and its buttons
std::vector<UiPicture> AuctionPictures();           // auction house, bag storage
// The auction windows' panels and wells, for the pixel checks.
constexpr uint16_t kAuctionPanelColour = Rgb565(90, 60, 50),
                   kAuctionWellColour = Rgb565(30, 20, 16);
// The trade window's background and its slot wells, for the pixel checks.
constexpr uint16_t kTradePanelColour = Rgb565(70, 96, 110), kTradeWellColour = Rgb565(24, 34, 40);
std::vector<UiPicture> SeaPanelPictures();       // the sailing panel
std::vector<UiPicture> SeaSupplyPictures();      // the supplies and crew post windows
std::vector<UiPicture> SeaShotPictures();        // the shots' balls and shadow
std::vector<UiPicture> ShipyardUiPictures();     // the shipyard's and harbour's windows
std::vector<UiPicture> OrgFlowerPictures();      // organisation windows, flower window
std::vector<UiPicture> WeddingPictures();        // wedding windows, tournament prize window
std::vector<UiPicture> StallPictures();          // the stall windows and the drop-down arrows
std::vector<UiPicture> HousingWindowPictures();  // the house window, the selling stall, the bookshelf
std::vector<UiPicture> EventWindowPictures();    // maze map, greeting card, quiz and its exchange
std::vector<UiPicture> FamousWarPictures();      // the famous-sect war window's frames and emblems
std::vector<UiPicture> LottoPictures();          // the lotto's windows and the word cards'
std::vector<UiPicture> ChildWindowPictures();    // the own child's menu, item pages, portraits
std::vector<UiPicture> PetWindowPictures();      // the Q-pet windows
std::vector<UiPicture> ServicePictures();        // safe box, treasure box, wish writer
std::vector<UiPicture> CashGiftPictures();       // the cash-gift shower's envelopes, money, bag
std::vector<UiPicture> CompetitionPictures();    // the top-ten board
std::vector<UiPicture> LittleGhostPictures();    // the little ghost's frame, bands, bar, buttons
std::vector<UiPicture> EscortPictures();         // the escort agency's goods and job windows
std::vector<UiPicture> LifeSkillWindowPictures();  // the skill removal window
std::vector<UiPicture> RadarPictures();  // the prospecting radar and the permit window
std::vector<UiPicture> PanelModePictures();  // the multi-mode panel's inner core
std::vector<UiPicture> SeaZonePictures();  // the sea headquarters' build panel
// The mail windows' panels and the list or memo well, for the pixel checks.
constexpr uint16_t kMailPanelColour = Rgb565(70, 90, 120), kMailPaperColour = Rgb565(200, 180, 140),
                   kMailListColour = Rgb565(30, 30, 40);
// The shop window's background and its slot wells, for the pixel checks.
constexpr uint16_t kShopPanelColour = Rgb565(96, 112, 64), kShopWellColour = Rgb565(36, 44, 28);

// Writes every UI archive, the palette archives, the guide pages,
// "pic\mask.mrg" and "FightPic\FightPic.mrg" under root (ending with '/').
void WriteUiPictures(const std::string& root);

}  // namespace sampledata
