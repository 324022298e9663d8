#pragma once

namespace quillet::lexer_styles {

// The style numbers that Scintilla's lexers give the bytes they colour (their SciLexer.h names),
// as far as this program reads them back; the Qt side checks them against QScintilla's.

// The HTML and XML lexer: markup.
inline constexpr int kHtmlDefault = 0;
inline constexpr int kHtmlTag = 1;
inline constexpr int kHtmlUnknownTag = 2;
inline constexpr int kHtmlAttribute = 3;
inline constexpr int kHtmlUnknownAttribute = 4;
inline constexpr int kHtmlNumber = 5;
inline constexpr int kHtmlDoubleString = 6;
inline constexpr int kHtmlSingleString = 7;
inline constexpr int kHtmlOther = 8;
inline constexpr int kHtmlComment = 9;
inline constexpr int kHtmlEntity = 10;
inline constexpr int kHtmlScript = 14;
inline constexpr int kHtmlCdata = 17;
inline constexpr int kHtmlValue = 19;
// The HTML lexer's client-side JavaScript, from its start to its regular expressions.
inline constexpr int kScriptStart = 40;
inline constexpr int kScriptDefault = 41;
inline constexpr int kScriptComment = 42;
inline constexpr int kScriptCommentLine = 43;
inline constexpr int kScriptCommentDoc = 44;
inline constexpr int kScriptNumber = 45;
inline constexpr int kScriptWord = 46;
inline constexpr int kScriptKeyword = 47;
inline constexpr int kScriptDoubleString = 48;
inline constexpr int kScriptSingleString = 49;
inline constexpr int kScriptSymbols = 50;
inline constexpr int kScriptStringEol = 51;
inline constexpr int kScriptRegex = 52;

// The C-family lexer, which colours JavaScript files.
inline constexpr int kCDefault = 0;
inline constexpr int kCComment = 1;
inline constexpr int kCCommentLine = 2;
inline constexpr int kCCommentDoc = 3;
inline constexpr int kCNumber = 4;
inline constexpr int kCWord = 5;
inline constexpr int kCString = 6;
inline constexpr int kCCharacter = 7;
inline constexpr int kCOperator = 10;
inline constexpr int kCIdentifier = 11;
inline constexpr int kCStringEol = 12;
inline constexpr int kCRegex = 14;
inline constexpr int kCCommentLineDoc = 15;
inline constexpr int kCWord2 = 16;
inline constexpr int kCCommentDocKeyword = 17;
inline constexpr int kCCommentDocKeywordError = 18;
inline constexpr int kCGlobalClass = 19;
inline constexpr int kCStringRaw = 20;
inline constexpr int kCEscapeSequence = 27;

// The JSON lexer.
inline constexpr int kJsonDefault = 0;
inline constexpr int kJsonNumber = 1;
inline constexpr int kJsonString = 2;
inline constexpr int kJsonStringEol = 3;
inline constexpr int kJsonPropertyName = 4;
inline constexpr int kJsonEscapeSequence = 5;
inline constexpr int kJsonLineComment = 6;
inline constexpr int kJsonBlockComment = 7;
inline constexpr int kJsonOperator = 8;
inline constexpr int kJsonUri = 9;
inline constexpr int kJsonKeyword = 11;
inline constexpr int kJsonLdKeyword = 12;
inline constexpr int kJsonError = 13;

} // namespace quillet::lexer_styles
