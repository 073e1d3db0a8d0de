-- The script runtime's base script: the value forms and a few helpers.
-- The host runs it once when the state starts; its argument holds the value-form metatables that
-- the host uses when it pushes vectors, quaternions, colours and rectangles.
local forms = ...

local sqrt, abs, acos, min, max = math.sqrt, math.abs, math.acos, math.min, math.max
local setmetatable, rawget, rawset, type, tostring, format = setmetatable, rawget, rawset, type, tostring, string.format

-- IsNull(obj): true for nil and for host objects that have been destroyed. `obj == nil` cannot
-- tell (Lua 5.1 never calls __eq against nil), so scripts test destroyed objects with this.
local isNull = forms.IsNull
function IsNull(obj)
    return obj == nil or isNull(obj)
end

local function form(name, fields)
    local mt = forms[name]
    local class = {}
    mt.__index = class
    mt.__typename = name
    class.__fields = fields
    class.New = function(...)
        local v = {}
        local args = { ... }
        for i, f in ipairs(fields) do
            v[f] = args[i] or 0
        end
        return setmetatable(v, mt)
    end
    setmetatable(class, { __call = function(_, ...) return class.New(...) end })
    rawset(_G, name, class)
    return class, mt
end

-- Vector2, Vector3, Vector4 ----------------------------------------------------------------------
local function vector(name, fields)
    local class, mt = form(name, fields)
    local n = #fields
    local function make(...)
        return class.New(...)
    end
    local function each(a, b, op)
        local r = {}
        for i = 1, n do
            local f = fields[i]
            r[i] = op(a[f], b[f])
        end
        return make(unpack(r, 1, n))
    end
    mt.__add = function(a, b) return each(a, b, function(x, y) return x + y end) end
    mt.__sub = function(a, b) return each(a, b, function(x, y) return x - y end) end
    mt.__mul = function(a, b)
        if type(a) == "number" then a, b = b, a end
        if type(b) == "number" then
            local r = {}
            for i = 1, n do r[i] = a[fields[i]] * b end
            return make(unpack(r, 1, n))
        end
        return each(a, b, function(x, y) return x * y end)
    end
    mt.__div = function(a, d)
        local r = {}
        for i = 1, n do r[i] = a[fields[i]] / d end
        return make(unpack(r, 1, n))
    end
    mt.__unm = function(a)
        local r = {}
        for i = 1, n do r[i] = -a[fields[i]] end
        return make(unpack(r, 1, n))
    end
    mt.__eq = function(a, b)
        local d = 0
        for i = 1, n do
            local e = a[fields[i]] - b[fields[i]]
            d = d + e * e
        end
        return d < 1e-10
    end
    mt.__tostring = function(a)
        local parts = {}
        for i = 1, n do parts[i] = format("%.2f", a[fields[i]]) end
        return "(" .. table.concat(parts, ", ") .. ")"
    end
    function class.Dot(a, b)
        local d = 0
        for i = 1, n do d = d + a[fields[i]] * b[fields[i]] end
        return d
    end
    function class.SqrMagnitude(a) return class.Dot(a, a) end
    function class.Magnitude(a) return sqrt(class.Dot(a, a)) end
    function class.Distance(a, b) return class.Magnitude(a - b) end
    function class.Normalize(a)
        local m = class.Magnitude(a)
        if m > 1e-5 then return a / m end
        return make()
    end
    function class.Lerp(a, b, t)
        t = max(0, min(1, t))
        return a + (b - a) * t
    end
    return class
end

local V2 = vector("Vector2", { "x", "y" })
local V3 = vector("Vector3", { "x", "y", "z" })
vector("Vector4", { "x", "y", "z", "w" })

function V3.Cross(a, b)
    return V3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function V3.Angle(a, b)
    local d = V3.Magnitude(a) * V3.Magnitude(b)
    if d < 1e-15 then return 0 end
    return acos(max(-1, min(1, V3.Dot(a, b) / d))) * 57.29578
end
V2.zero = V2.New(0, 0)
V2.one = V2.New(1, 1)
V3.zero = V3.New(0, 0, 0)
V3.one = V3.New(1, 1, 1)
V3.up = V3.New(0, 1, 0)
V3.forward = V3.New(0, 0, 1)
V3.right = V3.New(1, 0, 0)

-- Quaternion -------------------------------------------------------------------------------------
local Q, qmt = form("Quaternion", { "x", "y", "z", "w" })
Q.identity = Q.New(0, 0, 0, 1)
qmt.__mul = function(a, b)
    return Q.New(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                 a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                 a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                 a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end
qmt.__eq = function(a, b)
    return abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-6
end
qmt.__tostring = function(a) return format("(%.5f, %.5f, %.5f, %.5f)", a.x, a.y, a.z, a.w) end

-- Color ------------------------------------------------------------------------------------------
local C, cmt = form("Color", { "r", "g", "b", "a" })
C.New = function(r, g, b, a)
    return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, cmt)
end
cmt.__eq = function(x, y)
    return abs(x.r - y.r) < 1e-5 and abs(x.g - y.g) < 1e-5 and abs(x.b - y.b) < 1e-5 and abs(x.a - y.a) < 1e-5
end
cmt.__tostring = function(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end
C.white = C.New(1, 1, 1, 1)
C.black = C.New(0, 0, 0, 1)
C.clear = C.New(0, 0, 0, 0)

-- Rect -------------------------------------------------------------------------------------------
local R, rmt = form("Rect", { "x", "y", "width", "height" })
rmt.__tostring = function(r)
    return format("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height)
end
function R:Contains(p)
    return p.x >= self.x and p.x < self.x + self.width and p.y >= self.y and p.y < self.y + self.height
end
