/*
 * Builds HTML text for fonts, images and links by plain appending. The functions share no state,
 * and each returns a new string.
 */
#include "html/TagBuilders.h"

namespace quillet {

// Only a positive value needs its sign added: to_string already writes the minus, and 0 stays "0".
std::string FontSizeText(std::int16_t value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string BuildFontTag(std::string_view size, std::string_view colour, std::string_view content,
                         bool bold, bool italic) {
    std::string tag;
    if (italic)
        tag += "<I>";
    if (bold)
        tag += "<B>";
    // The "#" is added here, so colour comes without one.
    tag.append("<FONT SIZE=\"").append(size).append("\" COLOR=\"#").append(colour).append("\">");
    tag.append(content).append("</FONT>");
    // Closing tags go in the reverse of the opening order, so both styles give <I><B><FONT
    // ...>...</FONT></B></I>.
    if (bold)
        tag += "</B>";
    if (italic)
        tag += "</I>";
    return tag;
}

std::string BuildImageTag(std::string_view name, ImageAlign align) {
    std::string tag;
    if (align == ImageAlign::Center)
        tag += "<CENTER>";
    tag.append("<IMG SRC=\"").append(name).append("\"");
    if (align == ImageAlign::Left)
        tag += " ALIGN=\"LEFT\"";
    else if (align == ImageAlign::Right)
        tag += " ALIGN=\"RIGHT\"";
    tag += ">";
    if (align == ImageAlign::Center)
        tag += "</CENTER>";
    return tag;
}

std::string BuildLinkTag(std::string_view location, std::string_view title) {
    return std::string("<A HREF=\"").append(location).append("\">").append(title).append("</A>");
}

} // namespace quillet
