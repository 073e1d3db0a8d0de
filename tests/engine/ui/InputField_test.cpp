// InputField: focus by click, typing code point by code point (backspace, limit, content types),
// one value event per change, the edit ending on Return, Escape and deselection.
#include "ControlHelpers.h"
#include "engine/ui/controls/InputField.h"

namespace {

using namespace engine;

struct InputFieldTest : uitest::ControlTest {
    InputField* field = nullptr;

    void SetUp() override {
        ControlTest::SetUp();
        field = MakeControl<InputField>("field", {100, 100});
        Log(field->onValueChanged(), "changed");
        Log(field->onEndEdit(), "end");
    }
    void Type(const std::string& text) {
        Input::TypeText(text);
        Frame();
    }
};

TEST_F(InputFieldTest, ClickFocusesAndTypingGoesInByCodePoint) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused";
    Click({100, 100});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(es->currentSelectedGameObject(), field->gameObject());
    Type("a\xe4\xb8\xad\bb");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"changed a", "changed a\xe4\xb8\xad", "changed a", "changed ab"}));
    field->SetCaretPosition(1);
    Type("\xe4\xb8\xad");
    EXPECT_EQ(field->text(), "a\xe4\xb8\xad"
                             "b")
        << "at the caret";
    field->SetCaretPosition(0);
    Type("\b");
    EXPECT_EQ(field->text(), "a\xe4\xb8\xad"
                             "b")
        << "nothing before the caret";
}

TEST_F(InputFieldTest, LimitAndContentTypesCountCodePoints) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {InputField::ContentType::Standard, 3, "\xe4\xb8\xad\xe6\x96\x87xyz", "\xe4\xb8\xad\xe6\x96\x87x"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a1_\xc3\xa9Z", "a1Z"},
        {InputField::ContentType::Pin, 0, "12-ab3", "123"},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << "SetText validates the same way";
    }
}

TEST_F(InputFieldTest, ReturnEscapeAndDeselectionEndTheEdit) {
    Click({100, 100});
    Type("ab\ncd");
    EXPECT_EQ(field->text(), "ab") << "the rest of the frame's text is dropped";
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end ab");

    field->lineType = InputField::LineType::MultiLineNewline;
    field->ActivateInputField();
    Type("\nc");
    EXPECT_EQ(field->text(), "ab\nc");
    Input::PressKey(KeyCode::Escape);
    Frame();
    Input::ReleaseKey(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end ab\nc");

    field->ActivateInputField();
    Click({600, 600});
    EXPECT_FALSE(field->isFocused()) << "a press elsewhere deselects it";
    EXPECT_EQ(log.back(), "end ab\nc");
    log.clear();
    field->readOnly = true;
    field->ActivateInputField();
    Type("x");
    EXPECT_EQ(field->text(), "ab\nc");
    field->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"end ab\nc"})) << "disabling ends the edit";
}

} // namespace
