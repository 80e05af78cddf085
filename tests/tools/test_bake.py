"""Bakes small projects and looks at what comes out."""

import plistlib
import re
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont
from PIL import Image

from baking.contact_sheet import contact_sheet
from baking.kinds.fonts import TYPEFACE
from baking.project import Project
from baking.store import Cache
from baking.update import update

RED, GREEN, BLUE, CLEAR = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>'


KIT = {
    "kit/kit.toml": """
        colours = { red = "#FF0000", green = "#00FF00", blue = ["#000011", "#000022", "#0000FF", "#000044", "#000055"] }
        palettes = { default = { main = "red" } }
    """,
    "kit/kit.svg": svg("""
        <linearGradient id="paint"><stop stop-color="var(--main)"/></linearGradient>
        <rect id="square" width="10" height="10" fill="url(#paint)"/>
        <symbol id="card" viewBox="-20 -10 40 30"><use href="#square"/></symbol>
        <use id="stand" href="var(--shown)"/>
        <g id="nothing"/>
    """),
}


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = self.new_folder()
        self.write(KIT)

    def new_folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, files):
        for name, text in files.items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    def run_bake(self, cache=None):
        return update(Project(self.root), Cache(cache))

    def bake(self, manifest, drawing="", **options):
        self.write({"shop/shop.toml": manifest, "shop/shop.svg": svg(drawing)})
        report = self.run_bake(**options)
        self.assertEqual(report.faults, [])
        return report.written

    def baked(self, name):
        return self.root / "build/assets" / name

    def picture(self, name):
        with Image.open(self.baked(name)) as image:
            return image.convert("RGBA")

    def middle(self, name):
        picture = self.picture(name)
        return picture.getpixel((picture.width // 2, picture.height // 2))


class Pictures(BakeTest):
    def test_framing(self):
        cases = [  # options, size, bounds of the ink
            ('from = "card"', (40, 30), (20, 10, 30, 20)),
            ('from = "square"', (12, 12), (1, 1, 11, 11)),
            ('from = "card", trim = true, margin = 3', (16, 16), (3, 3, 13, 13)),
            ('from = "square", box = [-5, 0, 20, 40]', (20, 40), (5, 0, 15, 10)),
            ('from = "square", box = "card", scale = 2', (80, 60), (40, 20, 60, 40)),
            ('from = "card", height = 60', (80, 60), (40, 20, 60, 40)),
            ('from = "card", size = [40, 50]', (40, 50), (20, 20, 30, 30)),
            ('from = "card", size = [40, 60], stretch = true', (40, 60), (20, 20, 30, 40)),
            ('from = "card", transform = "scale(-1 1)"', (40, 30), (10, 10, 20, 20)),
            ('from = "nothing", size = 4, blank = true', (4, 4), None),
        ]
        self.bake("[pictures]\n" + "".join(f'"{i}.png" = {{ {case[0]} }}\n' for i, case in enumerate(cases)))
        for i, (options, size, ink) in enumerate(cases):
            with self.subTest(options):
                self.assertEqual((self.picture(f"{i}.png").size, self.picture(f"{i}.png").getbbox()), (size, ink))

    def test_colouring(self):
        drawing = """
            <style>.shade { fill: var(--main-dark) }</style>
            <rect id="toned" class="shade" width="9" height="9"/>
            <rect id="plain" width="9" height="9" fill="#ff0000"/>
            <use id="own" href="#square" style="--main:green"/>
            <g id="fixed"><use href="#square" style="--main:green"/></g>
            <g id="handed"><use href="#toned" style="--main:var(--accent)"/></g>
            <use id="holder" href="var(--held)" style="--held:#toned"/>
            <use id="lent" href="#stand" style="--shown:#toned"/>
            <rect id="paint" width="9" height="9" fill="url(#paint)"/>
            <rect id="fallen-back" width="9" height="9" fill="var(--edge, var(--main))"/>
            <g id="pair"><use href="#square"/><use id="cover" href="#square" style="--main:green"/></g>
        """
        cases = [
            ('"square"', RED),
            ('"square:#0000FF"', BLUE),
            ('"toned:blue"', (0, 0, 0x44, 255)),
            ('"holder:blue"', (0, 0, 0x44, 255)),
            ('"lent:blue"', (0, 0, 0x44, 255)),
            ('"paint:green"', GREEN),
            ('"fallen-back:green"', GREEN),
            ('"own"', GREEN),
            ('"own:blue"', BLUE),
            ('"fixed:blue"', GREEN),
            ('"handed:red,blue"', (0, 0, 0x44, 255)),
            ('"square + kit/kit.svg#square:blue"', BLUE),
            ('{ from = "plain", palette = { "#FF0000" = "#00FF00" } }', GREEN),
            ('{ from = "fixed", palette = { "#square" = "#plain" } }', RED),
            ('{ from = "pair", hide = ["cover"] }', RED),
        ]
        self.bake("[pictures]\n" + "".join(f'"{i}.png" = {case[0]}\n' for i, case in enumerate(cases)), drawing)
        for i, (entry, colour) in enumerate(cases):
            with self.subTest(entry):
                self.assertEqual(self.middle(f"{i}.png"), colour)

    def test_colourways_count_shapes_first_and_an_icon_stacks_its_parts(self):
        self.bake(
            """
            [pictures."hair/{n}_{part=1..2}.png"]
            from = ["bob-{part}", "card"]
            colours = ["green", "blue"]
            icon = { name = "icon/{n}.png", size = 40, margin = 0, plate = "square:red" }
            """,
            '<use id="bob-1" href="#square"/><use id="bob-2" href="#square" x="10" y="10"/>',
        )
        self.assertEqual([self.picture(f"hair/{n}_2.png").width for n in (1, 2, 3, 4)], [12, 40, 12, 40])
        icon = self.picture("icon/3.png")
        self.assertEqual([icon.getpixel(point) for point in ((10, 10), (30, 30), (30, 10))], [BLUE, BLUE, RED])

    def test_character_map_and_contact_sheet(self):
        self.bake(
            'charmaps."digits.png" = { cell = [8, 8], chars = "/0", from = "c-{char}" }',
            '<use id="c-slash" href="#square"/><use id="c-0" href="#square" style="--main:blue"/>',
        )
        strip = self.picture("digits.png")
        self.assertEqual((strip.size, strip.getpixel((4, 4)), strip.getpixel((12, 4))), ((16, 8), RED, BLUE))
        self.assertIn(BLUE[:3], contact_sheet(self.baked(""), ["dig*"], 50).getdata())
        self.assertEqual(contact_sheet(self.baked(""), ["dig*"], 2).width, 18, "a cell too narrow for any label")


class Atlases(BakeTest):
    def assert_shows(self, texture, numbers, size, colour):
        x, y, width, height = map(int, numbers)
        self.assertEqual(self.picture(texture).crop((x, y, x + width, y + height)).getcolors(), [(size**2, colour)])
        self.assertEqual(self.picture(texture).getpixel((x - 1, y)), CLEAR)

    def test_sheet(self):
        self.bake("""
            [sheets."game/candy.plist"]
            texture = "candy.pvr.ccz"
            frames."{n}.png" = { from = ["square:red", "square:blue"], box = [1, 1, 8, 8] }
        """)
        listing = plistlib.loads(self.baked("game/candy.plist").read_bytes())
        self.assertEqual(listing["metadata"]["textureFileName"], "candy.pvr.ccz")
        for frame, colour in (("1.png", RED), ("2.png", BLUE)):
            self.assert_shows("game/candy.pvr.ccz", re.findall(r"\d+", listing["frames"][frame]["frame"]), 8, colour)

    def test_rig(self):
        self.write({"shop/doll.json": '// A doll\n{"skins": {"default": {"slot": {"a": {"path": "body//fin"}}}}}'})
        self.bake("""
            [rigs."doll/skeleton"]
            skeleton = "doll.json"
            pictures = { "tail" = "card", "body//fin" = { from = "square:green", margin = 0 } }
        """)
        atlas = self.baked("doll/skeleton.atlas").read_text()
        self.assertTrue(atlas.startswith("skeleton.png\n"))
        self.assert_shows("doll/skeleton.png", re.findall(r"\d+", atlas.split("body//fin")[1]), 10, GREEN)

    def test_rig_of_several_pages(self):
        self.write({"shop/reef.json": '{"skins": {"default": {"slot": {"sand": {}, "fin": {}}}}}'})
        self.bake("""
            [rigs."reef/skeleton"]
            skeleton = "reef.json"
            pages."a.png" = { sand = { from = "square:green", margin = 0 } }
            pages."b.png" = { fin = "card", tail = "card" }
        """)
        first, second = self.baked("reef/skeleton.atlas").read_text().split("\n\n")
        self.assertRegex(first, r"(?s)^a.png\n.*sand\n  xy: 0, 0\n", "alone on its page, it needs no gap")
        self.assertRegex(second, r"(?s)^b.png\n.*fin\n")
        self.assertEqual(self.picture("reef/a.png").getcolors(), [(100, GREEN)])


class TablesAndFonts(BakeTest):
    def test_tables_get_cr_lf_and_lose_the_byte_order_mark(self):
        self.write({"shop/tables/a.csv": "\ufeffid,name\n1,珠\r\n2,b\u2028c"})
        self.bake('copies."configs/*.csv" = "tables/*.csv"\naliases."other/*" = "configs/a*"')
        for name in ("configs/a.csv", "other/.csv"):
            self.assertEqual(self.baked(name).read_bytes(), "id,name\r\n1,珠\r\n2,b\u2028c\r\n".encode())

    def test_item_table_merges_the_modules(self):
        self.write({"a/a.toml": 'items.nail_tool = { mode = 4, group = 401, locks = "+5 video" }'})
        self.bake("""
            items.top = { mode = 3, group = 301, locks = "free 20 video", icon = "top/{n}.png" }
            pictures."content/{folder=top,dress/top/icon}/{n=1..3}.png" = "square"
        """)
        self.assertEqual(
            self.baked("configs/Tovarin0005_ZRT.csv").read_bytes().decode().split("\r\n"),
            [
                "id,mode,sort,type,coin,icon_url,res,tool,map_video_reward,icon_path",
                "30101,3,top,3,0,,,0,0,top/1.png",
                "30102,3,top,2,-20,,,0,0,top/2.png",
                "30103,3,top,1,0,,,0,1,top/3.png",
                "40101,4,nail_tool,2,5,,,1,0,",
                "40102,4,nail_tool,1,0,,,1,0,",
                "",
            ],
        )

    def test_font_holds_the_characters_of_code_and_layouts(self):
        self.write({"../Classes/Shop.cpp": 'say("珍");', "shop/shop.vlb": '<text text="珠"/>'})
        self.bake(f'fonts."a.ttf" = "{TYPEFACE}"')
        with TTFont(self.baked("a.ttf")) as font:
            self.assertEqual([ord(char) in font.getBestCmap() for char in "A珍珠海"], [True, True, True, False])


class Faults(BakeTest):
    def test_a_fault_names_its_source(self):
        self.write(
            {
                "shop/shop.svg": svg('<g id="loop"><use href="#loop"/></g><path id="odd" fill="var(--nope)"/>'),
                "shop/part.vlb": '<part icon="?"><repeat count="2"><slider image="{icon}{n}.png"/></repeat></part>',
                "shop/page.vlb": '<layout><include file="part.vlb" icon="star"/></layout>',
                "shop/burst.plist": "<plist><dict><key>texture</key><string>dot.png</string></dict></plist>",
                "shop/face.ExportJson": '{"armatures": {"a": {"bones": [{"displays": [{}, "lid.png"]}]}}}',
                "shop/doll.json": '{"skins": {"default": {"slot": {"fin": {}}}}}',
            }
        )
        cases = [
            ("pictures = [", "shop.toml", "Invalid"),
            ("[picture]", "shop.toml", 'unknown section "picture"'),
            ("pictures = 3", "shop.toml", "wrong form"),
            ('pictures."a.png" = "absent"', "shop.toml", 'unknown element "absent"'),
            ('pictures."a.png" = "nothing"', "shop.toml", "empty"),
            ('pictures."a.png" = { from = "square", box = [50, 50, 9, 9] }', "shop.toml", "empty"),
            ('pictures."a.png" = "loop"', "shop.toml", "refers to itself"),
            ('pictures."a.png" = "odd"', "shop.toml", "--nope"),
            ('pictures."a.png" = "square:mauve"', "shop.toml", "mauve"),
            ('pictures."a.png" = { from = "square", sise = 3 }', "shop.toml", "sise"),
            ('pictures."a.png" = { from = "square", size = ["a", "b"] }', "shop.toml", "wrong form"),
            ('pictures."../a.png" = "square"', "shop.toml", "not a plain path"),
            ('pictures = { "{n=1..2}.png" = "square", "2.png" = "card" }', "shop.toml", "already has a source"),
            ('aliases."a.png" = "b.png"', "shop.toml", '"b.png"'),
            ('copies."res/*.vlb" = "*.vlb"\npictures."ui/star1.png" = "square"', "page.vlb", '"star2.png"'),
            ('copies."a.plist" = "burst.plist"', "burst.plist", '"dot.png"'),
            ('copies."a.ExportJson" = "face.ExportJson"', "face.ExportJson", '"lid.png"'),
            ('rigs.a = { skeleton = "doll.json", pictures = { tail = "card" } }', "shop.toml", "lacks: fin"),
            ('effects."a.mp3" = { synth = "0.1 sine 440", level = "loud" }', "shop.toml", "wrong form"),
            ('charmaps."a.png" = { cell = [8, 8], chars = "" }', "shop.toml", "no characters"),
            ('sheets."a.plist".frames = {}', "shop.toml", "no pictures"),
            ('items.a = { mode = 2, group = 1, locks = "gratis" }', "shop.toml", "gratis"),
            ('items.a = { mode = 4, group = 1, locks = "free 10" }', "shop.toml", "content/nail/a/icon/2.png"),
            ('items.a = { mode = 2, group = 1, locks = "" }\nitems.b = { group = 1 }', "shop.toml", "taken"),
        ]
        for manifest, source, complaint in cases:
            with self.subTest(manifest):
                self.write({"shop/shop.toml": manifest})
                for _ in range(2):  # a second run must not take the failed one for done
                    (fault,) = self.run_bake().faults
                    self.assertRegex(fault, f"^assets/shop/{source}.*{re.escape(complaint)}")


class Updates(BakeTest):
    MANIFEST = 'pictures = { "a/one.png" = "one", "b/two.jpg" = "two" }'
    DRAWING = '<circle id="one" r="5"/><circle id="two" r="6"/>'

    def test_only_what_changed_is_baked_and_orphans_go(self):
        self.bake(self.MANIFEST, self.DRAWING)
        self.assertEqual(self.run_bake().written, 0)
        self.assertEqual(self.bake(self.MANIFEST, self.DRAWING.replace("5", "15")), 1)
        self.baked("b/two.jpg").unlink()
        self.assertEqual(self.run_bake().written, 1)
        self.bake('pictures."a/one.png" = "one"', self.DRAWING)
        self.assertFalse(self.baked("b").exists())

    def test_checkouts_bake_the_same_bytes_and_share_a_cache(self):
        cache = self.new_folder()
        self.bake(self.MANIFEST, self.DRAWING, cache=cache)
        first = self.baked("a/one.png").read_bytes()
        for entry in cache.glob("*/*"):
            entry.write_bytes(b"cached")
        for folder, expected in ((None, first), (cache, b"cached")):
            self.setUp()
            self.bake(self.MANIFEST, self.DRAWING, cache=folder)
            self.assertEqual(self.baked("a/one.png").read_bytes(), expected)
