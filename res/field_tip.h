// A field's tooltip in the string table: what the field is, its unit and its range.
#pragma once

struct FieldTip {
  int controlId;
  int stringId;
};
