#pragma once
// The game-table hall's pictures and the Go and gobang boards: the hall's
// background, tables, buttons, portraits and markers (UI pictures of
// "pic\menu.mrg"), the boards, stones and buttons of "pic\MorvGame4.mrg"
// and the seat frame and portraits of "pic\HobbGame.mrg".
#include <vector>

#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"

namespace sampledata {

std::vector<UiPicture> TableGamePictures();
// The entries the Go and gobang tables read from "pic\MorvGame4.mrg".
std::vector<MrgEntryData> BoardGameEntries();
// The seat frame and portraits of "pic\HobbGame.mrg".
std::vector<MrgEntryData> SeatPortraitEntries();
// The board's background colour and the stones' colours, for the pixel
// checks.
constexpr uint16_t kBoardWood = Rgb565(200, 160, 90), kBlackStone = Rgb565(20, 20, 24),
                   kWhiteStone = Rgb565(240, 240, 232);

}  // namespace sampledata
