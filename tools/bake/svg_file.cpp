/*
 * Cuts an SVG file into self-contained drawings with libxml2. SvgFile first loads the source and
 * its includes, gathering ids, styles and variables into shared tables, and then cuts out each
 * top-level group that has an id, substituting variables and copying in what it refers to. The
 * tables hold raw nodes, so the parsed documents live as long as the SvgFile; the resulting
 * drawings hold copies and outlive it.
 */
#include "bake/svg_file.h"

#include <libxml/parser.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>

namespace ember::bake {
namespace {

constexpr double kDefaultScale = 2;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const char* Text(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
bool Is(xmlNode* node, const char* tag) { return xmlStrEqual(node->name, Xml(tag)); }

// The URL is the file name given to xmlReadMemory, so an error in an included file is reported
// there.
[[noreturn]] void FailAt(xmlNode* node, const std::string& message) {
    Fail(Text(node->doc->URL), xmlGetLineNo(node), message);
}

// xmlGetProp returns a copy that the caller must free. An absent attribute and an empty one both
// come back as "".
std::string Attribute(xmlNode* node, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, Xml(name)), xmlFree);
    return value ? Text(value.get()) : "";
}

/// The attribute as exactly `count` numbers, or none if it is absent.
std::vector<double> Numbers(xmlNode* node, const char* name, size_t count) {
    const std::string value = Attribute(node, name);
    if (value.empty()) return {};
    std::istringstream in(value);
    std::vector<double> numbers;
    for (double number; in >> number;) numbers.push_back(number);
    // Reading stops at the end of the text or at something that is no number; without eof it was
    // the latter, as with the comma in "1,2".
    if (!in.eof() || numbers.size() != count) FailAt(node, fmt::format("{} needs {} number(s)", name, count));
    return numbers;
}

// Elements alone: text and comments between them are skipped.
std::vector<xmlNode*> Children(xmlNode* node) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        children.push_back(child);
    }
    return children;
}

// The dump leaves out namespaces declared on an ancestor; the <svg> that raster.cpp wraps around
// the markup declares the SVG and xlink ones again.
std::string Markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return Text(xmlBufferContent(buffer.get()));
}

/// The ids that `href="#id"` and `url(#id)` name in the markup.
std::vector<std::string> References(const std::string& markup) {
    std::vector<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            // The id runs up to the closing quote or bracket: url(#glow) gives "glow". An id comes
            // up as often as it is named.
            ids.push_back(markup.substr(at, markup.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

/// An SVG file together with those it includes.
class SvgFile {
public:
    explicit SvgFile(Job& job) : job_(job) { root_ = Load(job.Source()); }

    // Goes through the source's own root, so included files lend definitions but add no pictures.
    std::vector<Drawing> Drawings() const {
        std::vector<Drawing> drawings;
        for (xmlNode* node : Children(root_)) {
            if (Is(node, "g") && !Attribute(node, "id").empty()) drawings.push_back(Cut(node));
        }
        return drawings;
    }

private:
    /// Includes are indexed first, so that a file's own ids, styles and variables override theirs.
    xmlNode* Load(const Path& file) {
        // Marked before its includes are followed, so that two files including each other do not
        // recurse forever.
        loaded_.insert(file);
        const std::string text = job_.Read(file);
        xmlSetStructuredErrorFunc(&firstError_, [](void* first, xmlError* error) {
            auto& [line, message] = *static_cast<std::pair<int, std::string>*>(first);
            // Keeps the first fatal error, as later ones tend to follow from it; warnings and
            // recoverable errors are passed over.
            if (error->level != XML_ERR_FATAL || !message.empty()) return;
            line = error->line;
            message.assign(error->message, std::strcspn(error->message, "\n"));
        });
        xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), file.c_str(), nullptr,
                                         XML_PARSE_NONET | XML_PARSE_BIG_LINES);
        // The handler holds a pointer into this object, so it must not stay registered beyond the
        // parse.
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (!document) Fail(file, firstError_.first, "malformed SVG: " + firstError_.second);
        documents_.emplace_back(document, xmlFreeDoc);

        xmlNode* root = xmlDocGetRootElement(document);
        std::istringstream includes(Attribute(root, "data-include"));
        for (std::string name; includes >> name;) {
            const Path included = job_.Locate(name);
            if (!exists(included)) FailAt(root, fmt::format("there is no {} to include", name));
            if (!loaded_.contains(included)) Load(included);
        }
        // Comes after the includes: a variable set in both ends up with this file's value.
        ReadVariables(root, variables_);
        for (xmlNode* node : Children(root)) {
            if (Is(node, "g")) DropLayout(node);
            Index(node);
        }
        return root;
    }

    /// A picture's leading translation only spreads the file out for viewing.
    static void DropLayout(xmlNode* group) {
        const std::string transform = Attribute(group, "transform");
        if (!transform.starts_with("translate")) return;
        // "translate(400 0) scale(2)" becomes " scale(2)". The tree itself is changed, so later
        // dumps of the group no longer hold the offset.
        xmlSetProp(group, Xml("transform"), Xml(transform.substr(transform.find(')') + 1).c_str()));
    }

    void Index(xmlNode* node) {
        // Styles are joined in loading order, and in CSS the later of two equally specific rules
        // wins.
        if (Is(node, "style")) styles_ += Markup(node);
        if (const std::string id = Attribute(node, "id"); !id.empty()) {
            xmlNode*& known = byId_[id];
            // A repeated id is an error within one document; across documents the one indexed
            // later replaces the other.
            if (known && known->doc == node->doc) FailAt(node, fmt::format("the id '{}' is used twice", id));
            known = node;
        }
        for (xmlNode* child : Children(node)) Index(child);
    }

    static void ReadVariables(xmlNode* node, std::map<std::string, std::string>& variables) {
        // Takes a custom property up to the next semicolon: "--glow: #fa0; fill: red" sets --glow
        // to "#fa0" and ignores fill.
        static const std::regex kDeclaration(R"((--[\w-]+)\s*:\s*([^;]+))");
        const std::string style = Attribute(node, "style");
        for (std::sregex_iterator match(style.begin(), style.end(), kDeclaration), end; match != end; ++match) {
            variables[(*match)[1]] = (*match)[2];
        }
    }

    /// The renderer knows no var(), so each is replaced by the value it has for this picture.
    std::string Substitute(std::string markup, xmlNode* picture) const {
        // Works on a copy, so what one picture sets on its group does not leak into the next.
        auto variables = variables_;
        ReadVariables(picture, variables);
        constexpr std::string_view kOpening = "var(";
        for (size_t at = markup.find(kOpening); at != std::string::npos; at = markup.find(kOpening, at + 1)) {
            const size_t start = at + kOpening.size(), end = markup.find(')', at);
            const std::string name = markup.substr(start, end - start);
            // Everything between the brackets counts as the name, so a fallback as in var(--a,
            // red) is refused.
            if (!variables.contains(name)) FailAt(picture, fmt::format("the variable '{}' is not set", name));
            markup.replace(at, end + 1 - at, variables[name]);
        }
        return markup;
    }

    /// Appends everything the markup refers to, directly or not, to the definitions.
    void Gather(const std::string& markup, xmlNode* picture, std::set<std::string>& seen, std::string& defs) const {
        for (const std::string& id : References(markup)) {
            // Takes each id once, which avoids duplicate definitions and ends circular references.
            if (!seen.insert(id).second) continue;
            if (!byId_.contains(id)) FailAt(picture, fmt::format("nothing has the id '{}'", id));
            // Definitions are substituted per picture, so one shared gradient can take different
            // colours in different pictures.
            const std::string definition = Substitute(Markup(byId_.at(id)), picture);
            defs += definition;
            Gather(definition, picture, seen, defs);
        }
    }

    /// The root's inheritable attributes, such as a fill or a line join for the whole file.
    std::string RootAttributes() const {
        // These describe the file's own size, place and identity, and would be wrong on the <g>
        // that stands in for the root around each picture.
        static const std::set<std::string> kOfTheFile = {"width", "height", "viewBox", "id", "transform"};
        std::string attributes;
        for (xmlAttr* attribute = root_->properties; attribute; attribute = attribute->next) {
            const char* name = Text(attribute->name);
            if (!kOfTheFile.contains(name)) attributes += fmt::format(" {}=\"{}\"", name, Attribute(root_, name));
        }
        return attributes;
    }

    Drawing Cut(xmlNode* group) const {
        Drawing drawing{.id = Attribute(group, "id"), .line = xmlGetLineNo(group), .scale = kDefaultScale};
        const std::string body =
            Substitute(fmt::format("{}<g{}>{}</g>", styles_, RootAttributes(), Markup(group)), group);
        std::set<std::string> seen;
        std::string defs;
        // Runs on the substituted body with its styles and root attributes, so references that
        // come from a variable, a style or the root are followed too.
        Gather(body, group, seen, defs);
        drawing.markup = fmt::format("<defs>{}</defs>{}", defs, body);

        // The root comes first, so that a group's own scale or box overrides the file's.
        for (xmlNode* node : {root_, group}) {
            if (const auto scale = Numbers(node, "data-scale", 1); !scale.empty()) drawing.scale = scale[0];
            if (const auto box = Numbers(node, "data-box", 4); !box.empty())
                drawing.box = {box[0], box[1], box[2], box[3]};
        }
        if (drawing.scale <= 0) FailAt(group, "data-scale must be above 0");
        if (drawing.box && (drawing.box->width <= 0 || drawing.box->height <= 0)) FailAt(group, "data-box is empty");
        drawing.slice = Numbers(group, "data-slice", 4);
        return drawing;
    }

    Job& job_;
    xmlNode* root_ = nullptr;
    // Owns the trees that root_ and byId_ point into.
    std::vector<std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>> documents_;
    std::set<Path> loaded_;
    std::map<std::string, xmlNode*> byId_;
    std::map<std::string, std::string> variables_;
    std::string styles_;
    std::pair<int, std::string> firstError_;
};

}  // namespace

std::vector<Drawing> ReadDrawings(Job& job) {
    static std::once_flag once;
    // libxml2 wants its global setup done once before threads share it; call_once ensures that
    // even if several bake at the same time.
    std::call_once(once, xmlInitParser);
    return SvgFile(job).Drawings();
}

}  // namespace ember::bake
