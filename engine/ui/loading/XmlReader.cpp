/*
 * Turns a layout file into a single tree of elements in which conditions, repeats, inclusions and
 * {parameters} have been worked out. XmlReader walks the parsed XML recursively: readHead copies
 * an element's name and substituted attributes, paste decides what takes its place, and
 * pasteRepeat and pasteInclude lead back to pasteChildren. A Context travels down with the
 * recursion and holds what placeholders and slots refer to. Faults gather in _faults, which stops
 * the walk and makes read() give nothing. Serial numbers count the elements read, so that an
 * inclusion can be recorded as a range of them.
 */
#include "engine/ui/loading/XmlReader.h"

#include "engine/files/Files.h"
#include "engine/ui/loading/Attributes.h"

#include <tinyxml2.h>

#include <map>
#include <memory>

namespace engine::ui {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr int kMostRepeats = 1000;
constexpr int kDeepestInclusion = 16;
constexpr std::size_t kLongestValue = 10'000;
constexpr std::string_view kRequiredParameter = "?";

/// What the elements of one file see: its parameters, and the `<include>` that asked for it.
struct Context {
    std::string file;
    std::map<std::string, std::string, std::less<>> parameters;
    const XMLElement* include = nullptr;
    // Points at a Context of a call still in progress, so a Context must not outlive the
    // pasteInclude that made it.
    const Context* includer = nullptr;

    // 0 for the layout itself, 1 for a part that it includes, and so on.
    int depth() const { return includer ? includer->depth() + 1 : 0; }

    bool isWithin(const std::string& fullPath) const {
        return files().resolve(file) == fullPath || (includer && includer->isWithin(fullPath));
    }
};

// Good for one read, because the result takes _inclusions away and the faults and serials are not
// reset.
class XmlReader {
public:
    std::optional<ElementTree> read(const std::string& path);

private:
    const XMLElement* open(const std::string& path);
    Element readHead(const XMLElement& source, const Context& context);
    std::string substitute(std::string_view text, const Element& element, const Context& context);
    void pasteChildren(const XMLElement& source, const Context& context, Element& parent);
    void paste(const XMLElement& source, const Context& context, Element& parent);
    void pasteRepeat(const XMLElement& source, const Element& head, Context context, Element& parent);
    void pasteInclude(const XMLElement& source, const Element& head, const Context& context, Element& parent);
    const XMLElement* openPart(const Element& include, const Context& context);
    void bindParameters(const XMLElement& part, const Element& include, Context& context);

    Faults _faults;
    // Owns the parsed documents for as long as the reader lives, since contexts point at elements
    // inside them. A part included twice is parsed once.
    std::map<std::string, std::unique_ptr<XMLDocument>> _opened;
    // Entry 0 stands for the layout file itself.
    std::vector<Inclusion> _inclusions{1};
    // Index in _inclusions of the file being pasted, stamped on the elements read meanwhile.
    int _inclusion = 0;
    int _nextSerial = 0;
};

/// Removes the element's `if`, and tells whether the element is wanted.
bool takeCondition(Element& element) {
    const std::string* condition = element.find("if");
    // Only an empty value and exactly "false" drop the element; "0" keeps it. This is settled
    // before the erase below, which destroys the string that `condition` points at.
    const bool wanted = !condition || (!condition->empty() && *condition != "false");
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first == "if"; });
    return wanted;
}

std::optional<ElementTree> XmlReader::read(const std::string& path) {
    const XMLElement* source = open(path);
    if (!source) {
        return std::nullopt;
    }
    Context context;
    context.file = path;
    Element root = readHead(*source, context);
    if (root.kind == "part") {
        _faults.report(root, "a part can only be included; expected <layout>");
    }
    pasteChildren(*source, context, root);
    if (_faults.any()) {
        return std::nullopt;
    }
    // The layout's own range can be closed only now, when the last serial has been given out.
    _inclusions.front().end = _nextSerial;
    return ElementTree{std::move(root), std::move(_inclusions)};
}

const XMLElement* XmlReader::open(const std::string& path) {
    std::unique_ptr<XMLDocument>& document = _opened[path];
    if (document) {
        return document->RootElement();
    }
    const auto text = files().read(path);
    // A missing file reports no fault here: read() just gives nothing, while openPart makes it a
    // fault of the `<include>`.
    if (!text) {
        return nullptr;
    }
    document = std::make_unique<XMLDocument>();
    // A document can parse and still have no root, for example when it holds nothing but a
    // comment.
    if (document->Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !document->RootElement()) {
        Element place;
        place.file = path;
        place.line = document->ErrorLineNum();
        _faults.report(place, std::string("expected well-formed XML with a root: ") + document->ErrorName());
        return nullptr;
    }
    return document->RootElement();
}

Element XmlReader::readHead(const XMLElement& source, const Context& context) {
    // The serial is used up even if the element is then dropped by its `if` or is a repeat,
    // include or slot. The limit below therefore bounds the work done, not just the size of the
    // tree.
    Element element{source.Name(), {}, {}, context.file, source.GetLineNum(), _nextSerial++, _inclusion};
    if (_nextSerial > kMostElements) {
        _faults.report(element, "expected at most " + std::to_string(kMostElements) + " elements in all");
    }
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.emplace_back(attribute->Name(), substitute(attribute->Value(), element, context));
    }
    return element;
}

std::string XmlReader::substitute(std::string_view text, const Element& element, const Context& context) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        // Without a closing brace the length is huge, but substr cuts it to the end of the text,
        // so looking up before checking `close` does no harm.
        const auto parameter = context.parameters.find(text.substr(open + 1, close - open - 1));
        if (close == text.npos || parameter == context.parameters.end()) {
            _faults.report(element, "expected a declared {parameter} at " + std::string(text.substr(open)));
            break;
        }
        // The inserted value goes straight to the result and is not searched again, so braces
        // inside it stay as they are.
        result.append(text.substr(0, open)).append(parameter->second);
        text.remove_prefix(close + 1);
        // Stops runaway growth: a part that hands "{a}{a}" on to the next one doubles the value at
        // each level.
        if (result.size() > kLongestValue) {
            _faults.report(element,
                           "expected at most " + std::to_string(kLongestValue) + " bytes in a value");
            break;
        }
    }
    return result.append(text);
}

void XmlReader::pasteChildren(const XMLElement& source, const Context& context, Element& parent) {
    for (auto* child = source.FirstChildElement(); child && !_faults.any();
         child = child->NextSiblingElement()) {
        paste(*child, context, parent);
    }
}

void XmlReader::paste(const XMLElement& source, const Context& context, Element& parent) {
    // The attributes are substituted before the condition is looked at, so `if` may itself be a
    // {parameter}.
    Element element = readHead(source, context);
    if (!takeCondition(element)) {
        return;
    }
    if (element.kind == "include") {
        pasteInclude(source, element, context, parent);
    } else if (element.kind == "repeat") {
        pasteRepeat(source, element, context, parent);
    } else if (element.kind == "slot" && context.include) {
        // The slot gives way to the children of the `<include>`, read in the includer's context:
        // their placeholders mean the includer's parameters, and a slot among them is the
        // includer's own. In the layout itself nothing fills a slot, so there it is kept as an
        // ordinary element.
        Attributes(element, _faults).finish();
        pasteChildren(*context.include, *context.includer, parent);
    } else {
        pasteChildren(source, context, element);
        parent.children.push_back(std::move(element));
    }
}

// Pastes the children `count` times into the parent, leaving no element for the repeat. With
// count="3" and as="i", a child's x="{i}0" becomes 10, 20 and 30. The context is taken by value so
// that the counter, which may hide a parameter of the same name, is gone after the repeat.
void XmlReader::pasteRepeat(const XMLElement& source, const Element& head, Context context, Element& parent) {
    Attributes attributes(head, _faults);
    attributes.require("count");
    const int count = attributes.integer("count", 0, kMostRepeats).value_or(0);
    const std::string counter = attributes.text("as").value_or("n");
    attributes.finish();
    for (int n = 1; n <= count && source.FirstChildElement() && !_faults.any(); ++n) {
        context.parameters[counter] = std::to_string(n);
        pasteChildren(source, context, parent);
    }
}

void XmlReader::pasteInclude(const XMLElement& source, const Element& head, const Context& context,
                             Element& parent) {
    const XMLElement* part = openPart(head, context);
    if (!part) {
        return;
    }
    // The part starts without parameters and sees none of the includer's; what it needs must be
    // handed over as attributes. `file` can be dereferenced because openPart gave a part.
    Context inner{*head.find("file"), {}, &source, &context};
    bindParameters(*part, head, inner);

    // The `<include>` has its serial already, so the range begins after it. If its serial is 4 and
    // the part adds three plain elements, the range runs from 5 up to but not including 8.
    const int outer = std::exchange(_inclusion, static_cast<int>(_inclusions.size()));
    _inclusions.push_back({_nextSerial, _nextSerial, outer});
    pasteChildren(*part, inner, parent);
    // Looked up by index again, because nested inclusions may have made the vector move its
    // entries.
    _inclusions[_inclusion].end = _nextSerial;
    _inclusion = outer;
}

const XMLElement* XmlReader::openPart(const Element& include, const Context& context) {
    Attributes attributes(include, _faults);
    attributes.require("file");
    const std::string path = attributes.text("file").value_or("");
    const XMLElement* part = _faults.any() ? nullptr : open(path);
    // The depth catches a cycle that spells its path differently each time round.
    if (part && (context.isWithin(files().resolve(path)) || context.depth() >= kDeepestInclusion)) {
        attributes.reject("file", "a file that does not include itself");
    } else if (!part || std::string_view(part->Name()) != "part") {
        // Also where a file that could not be read is reported.
        attributes.reject("file", "a file whose root is <part>");
    }
    return _faults.any() ? nullptr : part;
}

// The attributes of the `<part>` root declare its parameters, with their values as defaults and
// "?" for one that must be given. For `<part title="?" gap="8">` included with title="Hi", title
// is "Hi" and gap is "8". Defaults are taken literally, without substitution.
void XmlReader::bindParameters(const XMLElement& part, const Element& include, Context& context) {
    Attributes given(include, _faults);
    // Asked for only for its effect on `given`; pasteInclude takes the value from the head.
    given.text("file");
    for (const auto* declared = part.FirstAttribute(); declared; declared = declared->Next()) {
        if (declared->Value() == kRequiredParameter) {
            given.require(declared->Name());
        }
        context.parameters[declared->Name()] = given.text(declared->Name()).value_or(declared->Value());
    }
    given.finish();
}

} // namespace

std::optional<ElementTree> readXmlLayout(const std::string& path) {
    return XmlReader().read(path);
}

} // namespace engine::ui
