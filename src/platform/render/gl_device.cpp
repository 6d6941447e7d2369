/*
 * Turns CPU-side textures, meshes and shader sources into GL objects on demand and drops them when
 * the render context changes. Each lookup first compares the stored generation with the current
 * context, then the stored version with the resource's, and uploads when they differ. The GPU
 * copies live in the resources' own slots, while programs and the fixed objects live in the single
 * Device. Destructors delete GL names only while the context that made them is alive. Lookups that
 * build or upload change the bound texture, vertex array or program, so bind what a draw needs
 * after asking for it.
 */
#include "platform/render/gl_device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/base/log.h"
#include "platform/render/render_context.h"
#include "platform/render/shader_sources.h"

namespace qv::gl {
namespace {

// A function-local static, so the holder is built on first use and not at some unknown point
// during static initialisation.
std::unique_ptr<Device>& instance() {
    static std::unique_ptr<Device> device;
    return device;
}

// True when GL names made under `generation` may still be deleted.
bool owned(std::uint32_t generation) {
    // A new context may hand out the same numbers again, so deleting a stale name there could
    // destroy an unrelated live object.
    return renderContextAlive() && generation == renderContextGeneration();
}

// Returns the shader name even when compilation fails: the error is logged here, and build() then
// logs the link failure that follows from it.
unsigned compile(GLenum kind, const std::string& source, std::string_view name) {
    unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    // With null lengths GL reads the text up to its terminating zero, which c_str() provides.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to 2047 characters plus the terminating zero.
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log::error("render: shader {} ({}) does not compile: {}", name,
                   kind == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
    }
    return shader;
}

}  // namespace

MeshBuffers::~MeshBuffers() {
    // With the context gone its names went too, so there is nothing left to delete.
    if (!owned(generation)) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
}

TextureObject::~TextureObject() {
    if (!owned(generation)) return;
    glDeleteTextures(1, &texture);
    // Plain textures never get a framebuffer or depth buffer, so both stay 0 for them.
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

// Attribute locations 0 to 3 are position, normal, uv and color, and vertex shaders must declare
// their inputs to match. Each pointer call records the array buffer bound at that moment in the
// bound vertex array, so bind both before calling.
void setVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

Device* Device::get() {
    // Callers must handle null: without a live context no GL call below would be valid.
    if (!renderContextAlive()) return nullptr;
    auto& device = instance();
    if (device && device->generation_ != renderContextGeneration()) {
        // Its context is gone with every name in it: forget them unreleased.
        device->generation_ = 0;
        // The generation no longer matches a live context, so ~Device() returns before its GL
        // deletes and only the C++ side is freed.
        device.reset();
    }
    // The constructor is private, which rules out std::make_unique.
    if (!device) device.reset(new Device());
    return device.get();
}

void Device::release() {
    // GL names are deleted only if the context is still alive, so call this before it is marked as
    // destroyed. References to programs obtained earlier dangle afterwards.
    instance().reset();
}

// Issues GL calls straight away, so the context must be current, not merely alive.
Device::Device() : generation_(renderContextGeneration()) {
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    // A single opaque white texel: multiplying by it leaves a colour unchanged.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter expects mipmaps. With one level only, the texture would count
    // as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    // The vertex array must be bound first, because the element buffer binding and the attribute
    // pointers are stored in it. uploadStream() later binds just the array and finds its index
    // buffer again.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    setVertexLayout();
    glGenVertexArrays(1, &emptyVao_);
    // Unbound so that a later element buffer binding cannot alter the stream's vertex array.
    glBindVertexArray(0);

    // Only the name is made here; the buffer has no storage yet.
    glGenBuffers(1, &frameUbo_);

    skyClear_ = build(skyClearShader());
    present_ = build(presentShader());
    blur_ = build(blurShader());
}

Device::~Device() {
    // Covers a device outliving its context, for instance when the static holder is destroyed at
    // exit.
    if (!owned(generation_)) return;
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteBuffers(1, &streamIbo_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &frameUbo_);
    // Program is a plain struct that does not delete its GL id, so each one is released by hand.
    for (auto& [name, p] : programs_) glDeleteProgram(p->id);
    glDeleteProgram(skyClear_->id);
    glDeleteProgram(present_->id);
    glDeleteProgram(blur_->id);
}

// Never returns null. When compiling or linking fails, the errors are logged and the program is
// still returned, with its unusable id, so callers can go on dereferencing it.
std::unique_ptr<Program> Device::build(const ShaderSource& source) {
    auto program = std::make_unique<Program>();
    program->name = std::string(source.name);
    unsigned vs = compile(GL_VERTEX_SHADER, source.vertex, source.name);
    unsigned fs = compile(GL_FRAGMENT_SHADER, source.fragment, source.name);
    program->id = glCreateProgram();
    glAttachShader(program->id, vs);
    glAttachShader(program->id, fs);
    glLinkProgram(program->id);
    // Attached shaders are only marked for deletion here; GL frees them once the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(program->id, sizeof info, nullptr, info);
        log::error("render: shader {} does not link: {}", source.name, info);
    }
    unsigned block = glGetUniformBlockIndex(program->id, "Frame");
    // A shader that uses nothing from the Frame block has no such index and is skipped.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program->id, block, kFrameBlockBinding);

    // Names the shader does not use give -1, a location that glUniform calls silently ignore.
    program->model = glGetUniformLocation(program->id, "qv_Model");
    program->normalMatrix = glGetUniformLocation(program->id, "qv_NormalMatrix");
    program->fogToBlack = glGetUniformLocation(program->id, "qv_FogToBlack");
    program->source = glGetUniformLocation(program->id, "qv_Source");
    program->sourceRect = glGetUniformLocation(program->id, "qv_SourceRect");
    program->step = glGetUniformLocation(program->id, "qv_Step");

    // Every uniform whose name starts with '_' is a material property.
    GLint count = 0;
    glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
    // Samplers are numbered in the order GL lists them, and other kinds use up no unit: a sampler,
    // a float and a second sampler give units 0 and 1.
    int unit = 0;
    // glUniform1i writes to the program in use, so it must be current before the sampler units are
    // set.
    glUseProgram(program->id);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type,
                           name);
        // Engine uniforms (qv_...) and built-ins (gl_...) are left out by this test.
        if (name[0] != '_') continue;
        MaterialUniform u;
        u.name = name;
        u.location = glGetUniformLocation(program->id, name);
        if (type == GL_SAMPLER_2D) {
            u.kind = UniformKind::Sampler;
            u.unit = unit++;
            // Units are fixed once here, so a draw only has to bind each texture to the uniform's
            // stored unit.
            glUniform1i(u.location, u.unit);
        } else {
            // Anything that is neither a sampler2D nor a float is treated as a vec4.
            u.kind = type == GL_FLOAT ? UniformKind::Float : UniformKind::Vec4;
        }
        for (auto& [key, value] : source.defaults)
            if (key == u.name) u.fallback = value;
        program->uniforms.push_back(std::move(u));
    }
    // Internal passes read their input from texture unit 0.
    if (program->source >= 0) glUniform1i(program->source, 0);
    // Leaves no program in use. As a first lookup through program() builds one, call glUseProgram
    // after the lookup, not before it.
    glUseProgram(0);
    return program;
}

// Compiles on first request and caches by name. Programs are held through unique_ptr, so a
// returned reference survives rehashing of the map and stays valid until the device goes.
const Program& Device::program(std::string_view shader) {
    auto it = programs_.find(std::string(shader));
    if (it != programs_.end()) return *it->second;
    const ShaderSource* source = findShader(shader);
    if (!source) {
        // The fallback is stored under the requested name, so each unknown name warns once per
        // device and gets its own build of "unlit".
        log::warn("render: unknown shader \"{}\", drawing it unlit", shader);
        source = findShader("unlit");
    }
    auto built = build(*source);
    const Program& ref = *built;
    programs_.emplace(std::string(shader), std::move(built));
    return ref;
}

namespace {

// Acts on the texture bound to GL_TEXTURE_2D. Pass mipmaps as true only if the lower levels get
// filled, since a mipmap filter on a texture without them makes it incomplete.
void applySampling(const Texture& texture, bool mipmaps) {
    GLint mag = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (mipmaps)
        min = texture.filter == TextureFilter::Nearest ? GL_NEAREST_MIPMAP_NEAREST
                                                       : GL_LINEAR_MIPMAP_LINEAR;
    GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Returns the texture's GL object for the current context, making an empty one if the slot is
// unused or stale. A new object has size 0 x 0 and no framebuffer, which sends texture() and
// renderTarget() down their allocating paths.
TextureObject& slotObject(const Texture& texture) {
    auto* object = dynamic_cast<TextureObject*>(texture.gpu.object.get());
    if (!object || object->generation != renderContextGeneration()) {
        if (object) object->generation = 0;  // names died with their context
        auto fresh = std::make_unique<TextureObject>();
        fresh->generation = renderContextGeneration();
        glGenTextures(1, &fresh->texture);
        // Taken before the move: the object stays at the same address when the slot becomes its
        // owner.
        object = fresh.get();
        texture.gpu.object = std::move(fresh);
    }
    return *object;
}

}  // namespace

unsigned Device::texture(const Texture& texture, RenderStats& stats) {
    if (texture.isRenderTarget()) return renderTarget(texture, stats).texture;
    TextureObject& object = slotObject(texture);
    // Nothing is bound on this path, while an upload leaves the texture bound to the active unit.
    // Callers must bind the returned name themselves in both cases.
    if (object.version == texture.version()) return object.texture;

    glBindTexture(GL_TEXTURE_2D, object.texture);
    // Rows are tightly packed. At GL's default alignment of 4, an R8 image 3 pixels wide would be
    // read as 4 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = texture.format() == PixelFormat::R8;
    GLenum format = r8 ? GL_RED : GL_RGBA;
    // Widened before multiplying, so large sizes do not overflow int. A 256 x 256 texture of 4
    // bytes per pixel needs 262144 bytes.
    const std::size_t expected =
        static_cast<std::size_t>(texture.width()) * texture.height() * texture.bytesPerPixel();
    // Too few pixels count as none: GL would read past the end of the vector. Storage is then
    // allocated with undefined contents.
    const void* data = texture.pixels().size() >= expected ? texture.pixels().data() : nullptr;
    // Same-sized storage is overwritten in place. Null data must not take this path, as
    // glTexSubImage2D would try to read from it.
    if (object.width == texture.width() && object.height == texture.height() && data)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), format,
                        GL_UNSIGNED_BYTE, data);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                     format, GL_UNSIGNED_BYTE, data);
    if (r8) {
        // Coverage reads as white with alpha, so a mask works in any shader.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    }
    applySampling(texture, texture.mipmaps);
    // The upload touches level 0 only, so the smaller levels are rebuilt from it each time.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    object.width = texture.width();
    object.height = texture.height();
    object.version = texture.version();
    ++stats.textureUploads;
    return object.texture;
}

// Keeps the target's contents as long as its size stays the same; a resize reallocates colour and
// depth and loses what was drawn.
TextureObject& Device::renderTarget(const Texture& texture, RenderStats& stats) {
    TextureObject& object = slotObject(texture);
    if (object.framebuffer && object.width == texture.width() &&
        object.height == texture.height()) {
        // At an unchanged size a new version can only concern sampling, so the filter and wrap are
        // set again and the pixels are left alone.
        if (object.version != texture.version()) {
            glBindTexture(GL_TEXTURE_2D, object.texture);
            applySampling(texture, false);
            object.version = texture.version();
        }
        return object;
    }
    glBindTexture(GL_TEXTURE_2D, object.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 has storage, so mipmap filtering stays off whatever the texture asks for.
    applySampling(texture, false);
    // Depth buffer and framebuffer names are reused on a resize; just their storage and
    // attachments are renewed.
    if (!object.depth) glGenRenderbuffers(1, &object.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, object.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width(), texture.height());
    if (!object.framebuffer) glGenFramebuffers(1, &object.framebuffer);
    // Allocation may happen in the middle of a pass (a material samples a
    // target not drawn yet): leave the pass's framebuffer bound.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, object.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              object.depth);
    // An incomplete target is logged and still returned.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render: render target {}x{} is incomplete", texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    object.width = texture.width();
    object.height = texture.height();
    object.version = texture.version();
    ++stats.textureUploads;
    return object;
}

// Draw counts must come from the mesh, not from the buffer sizes, as a dynamic mesh that shrinks
// keeps its larger buffers.
const MeshBuffers& Device::mesh(const Mesh& mesh, RenderStats& stats) {
    auto* buffers = dynamic_cast<MeshBuffers*>(mesh.gpu.object.get());
    if (!buffers || buffers->generation != renderContextGeneration()) {
        if (buffers) buffers->generation = 0;
        auto fresh = std::make_unique<MeshBuffers>();
        fresh->generation = renderContextGeneration();
        glGenVertexArrays(1, &fresh->vao);
        glGenBuffers(1, &fresh->vbo);
        glGenBuffers(1, &fresh->ibo);
        glBindVertexArray(fresh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo);
        // Recorded in the vertex array, so the upload below reaches this index buffer by binding
        // the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->ibo);
        setVertexLayout();
        glBindVertexArray(0);
        buffers = fresh.get();
        mesh.gpu.object = std::move(fresh);
    }
    if (buffers->version == mesh.version()) return *buffers;

    GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(buffers->vao);
    std::size_t vbytes = mesh.vertices.size() * sizeof(Vertex);
    std::size_t ibytes = mesh.indices.size() * sizeof(std::uint32_t);
    // Unlike the index buffer, the array buffer binding is not part of the vertex array and has to
    // be set again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers->vbo);
    // Static meshes get storage of the exact size on each upload. Dynamic ones reallocate only to
    // grow: with 1000 bytes allocated, an 800-byte update overwrites the front and 1000 remains
    // the capacity.
    if (vbytes > buffers->vertexBytes || !mesh.dynamic) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), mesh.vertices.data(), usage);
        buffers->vertexBytes = vbytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), mesh.vertices.data());
    }
    if (ibytes > buffers->indexBytes || !mesh.dynamic) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), mesh.indices.data(),
                     usage);
        buffers->indexBytes = ibytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes),
                        mesh.indices.data());
    }
    glBindVertexArray(0);
    buffers->version = mesh.version();
    ++stats.meshUploads;
    return *buffers;
}

void Device::uploadStream(const std::vector<Vertex>& vertices,
                          const std::vector<std::uint32_t>& indices) {
    // Bound before the index upload, because GL_ELEMENT_ARRAY_BUFFER below refers to this array's
    // own index buffer.
    glBindVertexArray(streamVao_);
    std::size_t vbytes = vertices.size() * sizeof(Vertex);
    std::size_t ibytes = indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    if (vbytes > streamVertexBytes_) streamVertexBytes_ = vbytes * 3 / 2;
    // Capacity grows by half beyond the need and never shrinks: 1000 bytes allocate 1500, a later
    // 1200 still fits, and 1600 raises it to 2400.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertexBytes_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
    if (ibytes > streamIndexBytes_) streamIndexBytes_ = ibytes * 3 / 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamIndexBytes_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());
}

}  // namespace qv::gl
