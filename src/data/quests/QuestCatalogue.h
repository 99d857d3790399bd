#pragma once

// The rows of every quest of the catalogue, one function per quest id, grouped by the file that holds them.
// Each writes the quest's tasks, lines and answers into a builder whose header is already set.

#include "data/quests/QuestRowBuilder.h"

namespace kvl {

// QuestsUnderworld.cpp
void BuildUND_P01(QuestRowBuilder& b);
void BuildUND_P02(QuestRowBuilder& b);

// QuestsFantasy1.cpp
void BuildFAN_P03(QuestRowBuilder& b);
void BuildFAN_P04(QuestRowBuilder& b);
void BuildFAN_P05(QuestRowBuilder& b);

// QuestsFantasy2.cpp
void BuildFAN_P06(QuestRowBuilder& b);
void BuildFAN_P07(QuestRowBuilder& b);
void BuildFAN_P08(QuestRowBuilder& b);

// QuestsSamurai.cpp
void BuildSAM_P01(QuestRowBuilder& b);
void BuildSAM_F02(QuestRowBuilder& b);

// QuestsPirate.cpp
void BuildPIR_P01(QuestRowBuilder& b);
void BuildPIR_P02(QuestRowBuilder& b);
void BuildPIR_F03(QuestRowBuilder& b);
void BuildPIR_A04(QuestRowBuilder& b);

// QuestsWestern.cpp
void BuildWES_P01(QuestRowBuilder& b);
void BuildWES_P02(QuestRowBuilder& b);

// QuestsModern.cpp
void BuildMOD_P01(QuestRowBuilder& b);
void BuildMOD_P02(QuestRowBuilder& b);
void BuildMOD_P03(QuestRowBuilder& b);
void BuildMOD_P04(QuestRowBuilder& b);
void BuildMOD_A05(QuestRowBuilder& b);

// QuestsPostApo.cpp
void BuildPOS_P01(QuestRowBuilder& b);

// QuestsSciFi.cpp
void BuildSCI_P01(QuestRowBuilder& b);
void BuildSCI_P02(QuestRowBuilder& b);
void BuildSCI_P03(QuestRowBuilder& b);

// QuestsDarkness.cpp
void BuildDAR_P01(QuestRowBuilder& b);
void BuildDAR_P02(QuestRowBuilder& b);
void BuildFAN_P98(QuestRowBuilder& b);
void BuildFAN_P99(QuestRowBuilder& b);

// QuestsFantasySide.cpp
void BuildFAN_F09(QuestRowBuilder& b);
void BuildFAN_A10(QuestRowBuilder& b);
void BuildFAN_A11(QuestRowBuilder& b);

}  // namespace kvl
