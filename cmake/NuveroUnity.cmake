# Unity batches for the libraries: the files of a library compile a batch at a time, one unit
# each, so the headers they share are parsed, instantiated and optimised once a batch instead of
# once a file. NUVERO_UNITY_LIBRARY=OFF compiles every file on its own, to check that each still
# names what it includes and clashes with no other file's names.
# Release builds (the benchmarks') keep a unit a file by default: the batches change what the
# optimiser inlines across files, and the frame benchmarks measured some per cent slower so.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(nuvero_unity_default OFF)
else()
  set(nuvero_unity_default ON)
endif()
option(NUVERO_UNITY_LIBRARY "Compile the libraries' files in batches" ${nuvero_unity_default})
set(NUVERO_UNITY_LIBRARY_BATCH 8 CACHE STRING "Files in one batch of a library")

# Files that compile alone: their file-local names (colours, layout constants, small helpers in
# an anonymous namespace) are also defined by other files of their batch, where they would clash.
set(NUVERO_UNITY_ALONE
  app/WebGLNetworkRunnerDownloads.cpp
  features/crafting/CombineWindows.cpp
  features/crafting/CuongHoaWindow.cpp
  features/crafting/DeliverItemsWindow.cpp
  features/crafting/DichChuyenTrangBiWindow.cpp
  features/crafting/GhepDaWindow.cpp
  features/crafting/LegacyTinhLuyenWindow.cpp
  features/crafting/ListExchangeWindow.cpp
  features/crafting/LuyenBiKipWindow.cpp
  features/crafting/NangCapBuaNoWindow.cpp
  features/crafting/PillTransferWindow.cpp
  features/crafting/SplitWindows.cpp
  features/crafting/TachNgocKhamWindow.cpp
  features/events/ActivityWindowPaint.cpp
  features/events/EventInfoRecord.cpp
  features/events/EventRankingWindow.cpp
  features/events/EventWindowPaint.cpp
  features/events/GiftCodeWindow.cpp
  features/events/LatHinh.cpp
  features/events/OfflineExpWindow.cpp
  features/events/PhucLoiWindow.cpp
  features/events/PhucLoiWindowPaint.cpp
  features/events/RankingListWindow.cpp
  features/events/TopRaceWindow.cpp
  features/events/views/UguiActivityGuidePage.cpp
  features/items/BeastSkillWindows.cpp
  features/items/CharacterWindowEquipment.cpp
  features/items/CharacterWindowNoiTai.cpp
  features/items/CharacterWindowPoints.cpp
  features/items/CharacterWindowSkills.cpp
  features/items/CharacterWindowSummary.cpp
  features/items/ItemInfoPopupClick.cpp
  features/items/ItemInfoPopupLines.cpp
  features/items/ItemInfoPopupWindowRows.cpp
  features/items/ItemMessageHandlers.cpp
  features/items/NoiTaiListPopup.cpp
  features/items/ViewedCharacterMessages.cpp
  features/quests/MapWindowZones.cpp
  features/quests/NpcMenuWindow.cpp
  features/shops/LockedSilverTradeWindow.cpp
  features/shops/MarketWindowPaint.cpp
  features/shops/StorageChestWindow.cpp
  features/shops/TradeSilverWindow.cpp
  features/shops/TradeWindow.cpp
  features/social/AddFriendWindow.cpp
  features/social/ChatTabWindow.cpp
  features/social/ClanListWindows.cpp
  features/social/ClanSkillInfoPopup.cpp
  features/social/ClanWindow.cpp
  features/social/ClanWindowMenus.cpp
  features/social/ClanWindowPaint.cpp
  features/social/ContactListPaint.cpp
  features/social/ContactListWindow.cpp
  features/social/MailDetailPopup.cpp
  features/social/MailboxWindow.cpp
  features/social/PartyWindowPaint.cpp
  features/social/RecentRecipientsPopup.cpp
  features/social/RelationshipWindow.cpp
  features/social/ReminderWindow.cpp
  features/social/SocialContactMessages.cpp
  features/social/views/UguiClanListWindowView.cpp
  features/social/views/UguiClanPanels.cpp
  features/social/views/UguiClanWindowView.cpp
  features/social/views/UguiMailboxViews.cpp
  features/social/views/UguiPartyWindowView.cpp
  features/social/views/UguiRelationshipWindowView.cpp
  features/social/views/UguiSocialContactRows.cpp
  game/DeathWindow.cpp
  game/GameScreenAutoFight.cpp
  game/GameScreenHud.cpp
  game/GameScreenUpdate.cpp
  mods/TabTroThuInput.cpp
  mods/TabTroThuPaint.cpp
  platform/SoftwareFill.cpp
  render/UguiStroke.cpp
  screens/ScreenAnimation.cpp
  screens/SelectCharScreen.cpp
  screens/ServerListWindow.cpp
  screens/SystemSettingsWindow.cpp
  ui/ChatChannelComboBox.cpp
  ui/CheckBox.cpp
  ui/Popup.cpp
  world/CharacterAppearance.cpp
  world/Effect.cpp
  world/MapObject.cpp
  world/Npc.cpp
)

# nuvero_unity(TARGET): TARGET's files in batches, when NUVERO_UNITY_LIBRARY is on.
function(nuvero_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${NUVERO_UNITY_LIBRARY}
    UNITY_BUILD_BATCH_SIZE ${NUVERO_UNITY_LIBRARY_BATCH})
  if(NUVERO_UNITY_LIBRARY)
    # GCC takes every file of a batch for a header, and so warns of the coroutine frames that
    # hold a type of a file's anonymous namespace, which is sound in a file of its own.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# Called once, from the folder the libraries are defined in (source properties are per folder).
function(nuvero_unity_alone)
  list(TRANSFORM NUVERO_UNITY_ALONE PREPEND ${NUVERO_ROOT}/src/ OUTPUT_VARIABLE alone)
  set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
