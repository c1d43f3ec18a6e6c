"""The definition file's JSON Schema, checked with Debian's validator.

Usage: python3 definition_schema_test.py SOURCE_DIR MMLKIT_PROGRAM

The schema must be a valid draft 2020-12 schema, take every example, refuse
every broken example that breaks it for the reason the example shows,
describe every field that tools/README.md describes, and agree with
"mmlkit check" on the small files below.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

import jsonschema

SOURCE_DIR = ""
PROGRAM = ""


def load_schema():
    with open(os.path.join(SOURCE_DIR, "docs", "definition.schema.json"), encoding="utf-8") as file:
        return json.load(file)


def validator():
    return jsonschema.Draft202012Validator(load_schema())


def refusals(document):
    """Each refusal as (the place as a path, the keyword that refused)."""
    return sorted(
        ("/".join(str(part) for part in error.absolute_path), error.validator)
        for error in validator().iter_errors(document)
    )


def readme_fields(heading):
    """The fields of the tables under a heading of tools/README.md."""
    with open(os.path.join(SOURCE_DIR, "tools", "README.md"), encoding="utf-8") as file:
        text = file.read()
    section = text.split(heading + "\n", 1)[1].split("\n### ", 1)[0]
    fields = set()
    for line in section.splitlines():
        match = re.match(r"\| `([^`]+)`(?:, `([^`]+)`)?(?: to `([^`]+)`)? \|", line)
        if not match:
            continue
        first, second, last = match.groups()
        fields.add(first)
        if second:
            fields.add(second)
        if last:
            # "m_nParaData1 to m_nParaData3"
            stem, start, end = first.rstrip("0123456789"), int(first[-1]), int(last[-1])
            fields.update(stem + str(number) for number in range(start, end + 1))
    return fields


class SchemaTest(unittest.TestCase):
    def test_is_a_draft_2020_12_schema(self):
        schema = load_schema()
        self.assertEqual(schema["$schema"], "https://json-schema.org/draft/2020-12/schema")
        jsonschema.Draft202012Validator.check_schema(schema)

    def test_takes_every_example(self):
        names = sorted(name for name in os.listdir(os.path.join(SOURCE_DIR, "examples")) if name.endswith(".json"))
        self.assertIn("network.json", names)
        for name in names:
            with open(os.path.join(SOURCE_DIR, "examples", name), encoding="utf-8") as file:
                self.assertEqual(refusals(json.load(file)), [], name)

    def test_refuses_the_broken_examples_that_break_it(self):
        # Every file of examples/broken/, with what the schema refuses in it;
        # None for a file that is not JSON at all.
        expected = {
            "names.json": [("commands/0/m_aParas/0/m_szMMLName", "pattern"), ("commands/0/m_szCmdName", "pattern")],
            "records.json": [
                ("commands/0/m_aParas/0/m_nMax", "type"),
                ("commands/0/m_aParas/1", "additionalProperties"),
                ("commands/0/m_aParas/2/m_nParaType", "enum"),
            ],
            "syntax.json": None,
            "type.json": [("commands/0/m_aParas/0", "required")],
        }
        folder = os.path.join(SOURCE_DIR, "examples", "broken")
        self.assertEqual(sorted(os.listdir(folder)), sorted(expected))
        for name, refused in expected.items():
            with open(os.path.join(folder, name), encoding="utf-8") as file:
                if refused is None:
                    self.assertRaises(json.JSONDecodeError, json.load, file)
                else:
                    self.assertEqual(refusals(json.load(file)), refused, name)

    def test_describes_every_field_that_the_readme_describes(self):
        definitions = load_schema()["$defs"]
        for record, heading in (("command", "### Commands: `SCmd`"), ("parameter", "### Parameters: `SParaItem`")):
            properties = definitions[record]["properties"]
            described = readme_fields(heading)
            self.assertGreater(len(described), 8, heading)
            self.assertEqual(set(properties), described, record)
            for name, field in properties.items():
                self.assertTrue(field.get("description"), name)

    def test_agrees_with_check(self):
        def one_parameter(**fields):
            parameter = {"m_szMMLName": "ID", "m_nParaType": 0, "m_szDisplayName": "Id"}
            parameter.update(fields)
            return {"commands": [{"m_szCmdName": "ADD X", "m_aParas": [parameter]}]}

        cases = [
            ({"$schema": "../docs/definition.schema.json", "commands": []}, True),
            ({"$schema": 5, "commands": []}, False),
            ({"commands": [], "colour": 1}, False),
            ({"strings": {}}, False),
            ({"commands": [], "strings": {"797": "From %d to %d", "799": "x"}}, False),
            ({"commands": [{"m_aParas": []}]}, False),
            (one_parameter(), True),
            (one_parameter(m_bMustGive=False, m_bNoQuote=1), True),
            (one_parameter(m_nMax=2147483648), False),
            (one_parameter(m_nMax=1.5), False),
            (one_parameter(m_nParaType=10), False),
            (one_parameter(m_nParaType=3), False),
            (one_parameter(m_nParaType=3, m_aEnumValue=["A"], m_aEnumName=["a"]), True),
            (one_parameter(m_szMMLName="TWO WORDS"), False),
            (one_parameter(m_szmmlName="ID"), False),
            (one_parameter(m_nParaType=4, m_aEnumValue=["A"], m_aEnumName=["a"], m_aEnumDefault=[2]), False),
            (one_parameter(m_nParaType=4, m_aEnumValue=["A"], m_aEnumName=["a"], m_aEnumDefault=[1]), True),
        ]
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "case.json")
            for document, valid in cases:
                with open(path, "w", encoding="utf-8") as file:
                    json.dump(document, file)
                check = subprocess.run([PROGRAM, "check", path], capture_output=True, text=True, check=False)
                shown = json.dumps(document)
                self.assertEqual(check.returncode == 0, valid, shown + "\n" + check.stderr)
                self.assertEqual(refusals(document) == [], valid, shown)


if __name__ == "__main__":
    SOURCE_DIR, PROGRAM = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
