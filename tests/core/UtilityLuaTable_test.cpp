// Utility.DisposeObjectAsLuaTable against a real script state.
#include "core/util/Utility.h"
#include "support/ScriptFixture.h"

namespace {
using DisposeTableTest = scripttest::ScriptFixture;
}

TEST_F(DisposeTableTest, ReleasesATableAndIgnoresEverythingElse) {
    state.DoString("t = {} function f() end");
    script::LuaValue table = Eval("return t");
    script::LuaValue function = Eval("return f");
    ASSERT_EQ(table.kind(), script::LuaValue::Kind::Table);
    const std::size_t live = state.LiveHandleCount();

    for (const script::LuaValue& other :
         {function, script::LuaValue(), script::LuaValue(3), script::LuaValue("t"), script::LuaValue(true)}) {
        Zor::Utility::DisposeObjectAsLuaTable(other);
    }
    EXPECT_TRUE(function.AsFunction()->IsAlive());
    EXPECT_TRUE(table.AsTable()->IsAlive());

    Zor::Utility::DisposeObjectAsLuaTable(table);
    EXPECT_TRUE(script::IsNone(table.AsTable()));
    EXPECT_EQ(state.LiveHandleCount(), live - 1);
    EXPECT_EQ(Eval("return type(t)").AsString(), "table") << "the script's table itself stays";
}

TEST_F(DisposeTableTest, IsSafeAfterTheStateIsDisposed) {
    state.DoString("t = {}");
    script::LuaValue table = Eval("return t");
    state.Dispose();
    EXPECT_NO_THROW(Zor::Utility::DisposeObjectAsLuaTable(table));
    EXPECT_NO_THROW(Zor::Utility::DisposeObjectAsLuaTable(script::LuaValue(script::LuaTablePtr())));
}
