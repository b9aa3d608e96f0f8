#pragma once
// The constants of the client's own file scrambling (key bytes, record
// scrambles of data files). They hide data from casual reading; they are not
// security. The sample-data writers use the same values, so reader and
// writer cannot drift apart.
#include <cstdint>

namespace filekeys {

// ---- NPC tables ("Dat\Npc3.Dat", "Dat\Npc4.Dat") ------------------------
// Each scrambled field of a 237-byte NPC record is stored exclusive-or'ed with
// the constant of its own width below; the name's 20 text bytes are stored in
// reverse order.
inline constexpr uint16_t kNpcId = 0x6A3D;
inline constexpr uint16_t kNpcFigureCode = 0x2C91;
inline constexpr uint16_t kNpcValue27 = 0x51E4;
inline constexpr uint32_t kNpcValue29 = 0x7B2D19C6u;
inline constexpr uint16_t kNpcValue33 = 0x3F0A;
inline constexpr uint16_t kNpcValue35 = 0x48B7;
inline constexpr uint32_t kNpcValue37 = 0x1D5E93A2u;
inline constexpr uint16_t kNpcValue41 = 0x6C53;
inline constexpr uint32_t kNpcValue43 = 0x29F4708Bu;
inline constexpr uint8_t kNpcBytes47[7] = {0x3A, 0xC5, 0x17, 0x8E, 0x62, 0xD9, 0x4B};
inline constexpr uint32_t kNpcValue65 = 0x5C8E2F17u;
inline constexpr uint32_t kNpcValue69 = 0x0E6BD453u;
inline constexpr uint32_t kNpcValue73 = 0x4391A6E8u;
inline constexpr uint8_t kNpcSectCode = 0x9D;
inline constexpr uint16_t kNpcValues93 = 0x35C2;
inline constexpr uint16_t kNpcArtId = 0x5E19;
inline constexpr uint16_t kNpcArtLevel = 0x0B76;
inline constexpr uint16_t kNpcEntryLow = 0x72A4;
// ---- end of the NPC tables ----------------------------------------------

// ---- Scrambled text files (forbidden words, agreement texts, font order) ----
// Every byte of a line is combined with this byte by exclusive-or; line ends
// stay plain. A key below 0x20 keeps every printable and every GBK byte away
// from the line-end bytes 0x0A and 0x0D, so a scrambled line can never be
// split by its reader.
constexpr uint8_t kScrambledLineKey = 0x1B;
// ---- end of scrambled text files ----

// ---- Item files ("Dat\Item3.dat", "Dat\Item4.dat") ---------------------------
// Each scrambled field of an item record is exclusive-or'ed with the mask of
// its own width; the name bytes and the description region are also stored
// reversed.
constexpr uint16_t kItemCodeMask = 0x5A3C;
constexpr uint8_t kItemKindMask = 0xA7;
constexpr uint32_t kItemEffectMasks[6] = {0x3C5A1E69u, 0x71B2C4D8u, 0x0F1E2D3Cu,
                                          0x4B5A6978u, 0x13579BDFu, 0x2468ACE0u};
constexpr uint8_t kItemWornSlotMask = 0x5C;  // byte 162
constexpr uint8_t kItemByte163Mask = 0x3D;
constexpr uint8_t kItemStandardGradeMask = 0xC9;
constexpr uint32_t kItemPriceMask = 0x6E2F9A17u;
constexpr uint8_t kItemWeightMask = 0x92;
constexpr uint16_t kItemPictureNoMask = 0xB4E1;
// ---- end of the item files ---------------------------------------------------

// ---- Bitmap fonts ("font\tatpc1", "font\tatpc2", ".twn" and ".jpc") ---------
// Every byte of the four font files is stored exclusive-or'ed with this byte.
constexpr uint8_t kFontKey = 0x5D;
// ---- end of the bitmap fonts ---------------------------------------------------

// ---- Map event dialogue texts ("pic\TextMrg.mrg", "pic\TextMrg2.mrg") ------
// Each stored text is mirrored (odd positions swap with their partners from
// the end) and the moved bytes are exclusive-or'ed with this byte.
constexpr uint8_t kEventTextKey = 0x4E;
// ---- end of the dialogue texts ----------------------------------------------

}  // namespace filekeys
