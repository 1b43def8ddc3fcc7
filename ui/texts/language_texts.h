// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/run_error.h"
#include "ui/texts/language.h"

#include <QString>

namespace ui {

// Every text that a language handler writes, in the order the handler writes them.
struct LanguageTexts {
    QString Data1; // caption of the record source (never shown)
    QString title; // window title: product title + spaces + version mark
    QString GS, CGS, LSP, TTC, RP, tpi, Tpi6, Metr, Impe, Pr, Calcul, Sortir;
    QString Label2_2, Label2_3, Label2_4;
    QString Mod_gear, Mod_fin, Label3;
    QString lang;        // "1".."4"
    QString Avert;       // main window warning
    QString ReportAvert; // report page warning
    QString Label4, Imprimer;
};

const LanguageTexts& FrenchTexts();
const LanguageTexts& EnglishTexts();
const LanguageTexts& GermanTexts();
const LanguageTexts& HungarianTexts();
const LanguageTexts& LanguageTextsFor(Language language);

// Texts the program itself words (not in the window design): messages, in each language.
struct MessageTexts {
    QString errorTitle; // title of the message box of a stopped calculation
    // Names of the error kinds, a short sentence each.
    QString typeMismatch, divisionByZero, overflow, invalidOperation;
};

const MessageTexts& FrenchMessages();
const MessageTexts& EnglishMessages();
const MessageTexts& GermanMessages();
const MessageTexts& HungarianMessages();

const MessageTexts& MessagesFor(Language language);

// The sentence of a message that names an error kind.
QString ErrorKindText(calc::ErrorKind kind, Language language);

// The first two lines of the credits panel, the same in every language: the program's
// name and its licence line.
QString Label2_0();
QString Label2_1();

} // namespace ui
