/*
 * Holds short, well-formed texts for tables, layouts, sprite sheets, particles, armatures,
 * atlases, skeletons, resource values and saved state. Their parts refer to each other by name or
 * index: tracks to nodes, slots to bones, layouts to other files. Whoever edits a sample must keep
 * both ends in step, or it is no longer sound. Most are raw strings, in which line breaks,
 * indentation and backslashes belong to the text.
 */
#pragma once

// Sound files that between them use all that their formats offer. They are small, since each is read tens of
// thousands of times. "a.png" and "b.png" are pictures of 64 x 64.
namespace samples {

// Every row has six fields. The quoted "a,b.png" is a single one despite its comma, and the last
// row ends in a comma because its sixth field is empty.
inline constexpr auto kTable = "id,mode,sort,type,coin,icon_path\r\n"
                               "20101,2,hair,3,0,a.png\r\n"
                               "20102,2,hair,2,-20,\"a,b.png\"\r\n"
                               "30101,3,tool_1,0,5,\r\n";

// The braces refer to the attributes of the part itself. The include in kLayouts passes a size and
// children but no tint, which leaves the colour given here.
inline constexpr auto kPart = R"(<part size="?" tint="#FFB3D1">
  <image name="frame" image="a.png" slice="8" size="{size}" color="{tint}" pin="centre"><slot/></image>
  <animation name="in"><track node="frame"><key frame="9" scale="2" ease="back-out"/></track></animation>
</part>)";

// The animation's name must stay "point", since the first of kLayouts asks for it with
// play="point".
inline constexpr auto kNestedLayout = R"(<layout size="0 0">
  <sprite name="hand" image="a.png"/>
  <animation name="point"><track node="hand"><key frame="6" offset="0 9"/></track></animation>
</layout>)";

// The first layout pulls in other files and repeats a node, with {n} keeping the names apart. The
// others cover sprites with key frames and an event, bars and sliders, kinds of text, and
// scrolling panels. In the text sample \n is a backslash and a letter, which the reader of the
// layout gets to see as such.
inline constexpr const char* kLayouts[] = {
    R"(<layout>
  <include file="part.vlb" size="400 300">
    <repeat count="2" as="n"><check-box name="star_{n}" image="a.png" at="50%+70*{n} 60%"/></repeat>
  </include>
  <nested file="nested.vlb" play="point" loop="false" if="true"/>
</layout>)",
    R"(<layout>
  <sprite name="fish" image="a.png" flip="x" blend="add" fit="cover" z="-1"/>
  <animation name="in" frames="20">
    <track node="fish" delay="2" stagger="1">
      <key frame="0" offset="0 100%" rotation="30" opacity="0" image="b.png"/>
      <key frame="8" offset="0 0" color="#FF0000" visible="true" ease="elastic-out"/>
    </track>
    <event frame="5" name="landed"/>
  </animation>
</layout>)",
    R"(<layout>
  <loading-bar name="bar" image="a.png" percent="40" from="top" anchor="0 1" scale="2"/>
  <slider image="a.png" fill-image="b.png" thumb-image="b.png" max="10" percent="3" pin="centre 0 9"/>
  <animation name="in" auto="true"><track node="bar"><key frame="4" percent="90"/></track></animation>
</layout>)",
    R"(<layout>
  <text text="珍珠\n12 pearls" font-size="24" outline="#43213F 2" size="90 80" align="left" pin="top 0 9"/>
  <text-atlas image="a.png" cell="16 32" first="0" text="47" at="90 90"/>
  <text-field placeholder="name" max-length="4" text="Pearl" at="200 90"/>
</layout>)",
    R"(<panel fill="#43213F99" modal="true" clip="true">
  <scroll-view size="300 400" inner-size="0 900" bounce="true" direction="both" pin="centre">
    <button name="go" image="a.png" slice="4 8 4 8" size="full" give="0.8" sound="go.mp3"/>
  </scroll-view>
  <page-view size="50% 200" threshold="0.2"><particles file="dots.plist" at="9 9"/><audio file="go.mp3"/></page-view>
</panel>)",
};

// The same kinds of node written as JSON. Sizes appear both as a list and as a word, and a
// position mixes a number with a percentage.
inline constexpr const char* kJsonLayouts[] = {
    R"({"type": "panel", "size": [640, 960], "clip": true, "children": [
  {"type": "button", "name": "go", "image": "a.png", "slice": 8, "pin": "centre"},
  {"type": "text", "text": "12", "font-size": 30, "at": [90, "50%"]}]})",
    R"({"type": "page-view", "size": "full", "threshold": 0.3, "children": [
  {"type": "slider", "image": "a.png", "max": 9, "scale": [2, 1]},
  {"type": "nested", "file": "nested.vlb", "z": 2}]})",
};

// Both frames fit the 64 x 64 picture: red ends at 2 + 28 = 30 each way, and blue fills the right
// half exactly, from 32 to 64 across and 0 to 64 down.
inline constexpr auto kSheet = R"(<plist><dict><key>frames</key><dict>
  <key>red</key><dict><key>frame</key><string>{{2,2},{28,28}}</string></dict>
  <key>blue</key><dict><key>rotated</key><false/><key>frame</key><string>{{32,0},{32,64}}</string></dict>
  </dict><key>metadata</key><dict><key>textureFileName</key><string>a.png</string></dict>
</dict></plist>)";

// The first effect has a count and a duration of 0, the second a rate and a duration of 2. Between
// them, numbers come as integers, reals and strings with a tilde.
inline constexpr const char* kParticles[] = {
    R"(<plist><dict><key>texture</key><string>a.png</string><key>duration</key><real>0</real>
  <key>count</key><integer>8</integer><key>life</key><string>0.7 ~ 0.2</string>
  <key>speed</key><string>220 ~ 80</string><key>gravity</key><string>{0, -300}</string>
  <key>startSize</key><string>36 ~ 12</string><key>endSize</key><real>4</real><key>drag</key><real>3</real>
  <key>startColor</key><array><string>#FFE27A</string><string>#FFFFFF80</string></array>
  <key>additive</key><true/></dict></plist>)",
    R"(<plist><dict><key>duration</key><real>2</real><key>rate</key><real>40</real>
  <key>area</key><string>{50, 5}</string><key>angle</key><string>90 ~ 9</string>
  <key>radialAcceleration</key><real>30</real><key>tangentialAcceleration</key><real>-30</real>
  <key>sway</key><real>9</real><key>swayPeriod</key><real>2</real><key>spin</key><string>0 ~ 180</string>
  <key>fadeIn</key><real>0.1</real><key>fadeOut</key><real>0.5</real></dict></plist>)",
};

// The lid names its parent before that bone is listed, so the order of bones must not matter to a
// reader. It has two displays, which makes index 1 the last valid one. The space after the bracket
// in the opacity list lets Mutator's pattern for list members find the first key too.
inline constexpr const char* kArmatures[] = {
    R"({"armatures": {"face": {"autoplay": "idle", "bones": [
  {"name": "lid", "parent": "head", "z": 1, "display": -1, "displays": ["a.png", {"anchorX": 0, "y": 6}]},
  {"name": "head", "scaleX": 2}],
  "movements": {"idle": {"loop": true, "bones": {"lid": {"display": [{"time": 0.1, "index": 1}]}}}}}}})",
    R"({"armatures": {"face": {"bones": [{"name": "head", "rotation": 9, "picture": "a.png"}],
  "movements": {"idle": {"duration": 1, "bones": {"head": {"translate": {"y": 2, "period": 4},
  "opacity": [ {"time": 0, "curve": [0.3, 0, 0.6, 1]}, {"time": 0.2, "value": 255}]}}}}}}})",
};

// A blank line separates the pages, and the second has no header. The fin was trimmed by 2 on each
// side: 2 + 20 + 2 gives the original 24, and 2 + 40 + 2 gives 44. Being rotated, it takes up 40 x
// 20 on its page.
inline constexpr auto kAtlas = R"(a.png
size: 64, 64
filter: Linear, Linear
repeat: none
fin
  rotate: true
  xy: 2, 2
  size: 20, 40
  orig: 24, 44
  offset: 2, 2

b.png
tail
  xy: 0, 0
  size: 30, 60
)";

// The first two skeletons have simple attachments, with skins named "default" and "1", and the
// latter's last attachment key has no name. The third is a mesh of three corners, so it has three
// pairs each of uvs and vertices. The fourth lists, for each vertex, a number of bones and then
// bone, x, y and weight for each: 1, 0, 9, 9, 1 is one vertex on one bone, and the other nine
// numbers are one with two weights of 0.5. Weights add up to 1, and two vertices match two pairs
// of uvs.
inline constexpr const char* kSkeletons[] = {
    R"({"bones": [ {"name": "hip"}, {"name": "tip", "parent": "hip", "y": -30}],
  "slots": [{"name": "s", "bone": "hip", "attachment": "tail"}],
  "skins": {"default": {"s": {"fin": {}, "tail": {"bend": ["hip", "tip"], "grid": [1, 2], "reach": 9}}}},
  "animations": {"idle": {"bones": {"tip": {"rotate": {"angle": 7, "period": 3}}}}}})",
    R"({"bones": [{"name": "hip", "scaleY": 2}], "slots": [{"name": "s", "bone": "hip", "blend": "additive"}],
  "skins": {"1": {"s": {"fin": {"width": 40, "rotation": 5}}}},
  "animations": {"idle": {"slots": {"s": {"color": [{"time": 0.1, "color": "ff000080"}],
  "attachment": [ {"time": 0, "name": "fin"}, {"time": 0.3}]}}}}})",
    R"({"bones": [{"name": "hip"}], "slots": [{"name": "s", "bone": "hip", "attachment": "fin"}],
  "skins": {"default": {"s": {"fin": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
  "vertices": [0, 0, 40, 0, 40, 40]}}}}})",
    R"({"bones": [{"name": "hip"}], "slots": [{"name": "s", "bone": "hip", "attachment": "fin"}],
  "skins": {"1": {"s": {"fin": {"type": "weightedmesh", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 1],
  "vertices": [1, 0, 9, 9, 1, 2, 0, 40, 0, 0.5, 0, 0, 40, 0.5]}}}}})",
};

// The string "hi" reads "Fish & 2 chips 珍" once its entities are decoded, while the CDATA text
// keeps its angle brackets as they are. The blank colour has no text at all.
inline constexpr auto kValues = R"(<resources>
  <color name="orange">#ff8000</color>
  <string name="hi">Fish &amp; 2 chips &#x73CD;</string>
  <string name="raw"><![CDATA[<珍珠>]]></string>
  <color name="blank"/>
</resources>)";

inline constexpr auto kStore =
    R"({"coins": 120, "20102": true, "volume": 0.5, "launch": "1750075200", "worn": [1, {"hair": "\u73cd"}]})";

} // namespace samples
