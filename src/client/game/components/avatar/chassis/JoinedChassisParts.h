#pragma once

#include <string_view>

namespace tl {

class DynamicMesh;

/// Draws the small moving parts of a rigid chassis model in one draw a material instead of one a part and material,
/// and every part's vertices once.
///
/// A chassis is a tree of nodes that its animation and its movement behaviours turn one by one (wheels, rollers,
/// fans, turbines). The small parts that share a material, or whose colourable materials differ in their colour
/// alone (the chassis' painted trims), are copied into one surface whose vertices each name their part (and their
/// colour), and that surface is skinned by the robot's own part nodes, so every part still turns with its node;
/// the parts' own surfaces stay in place, hidden, for everything that looks at them. A small painted part that joins
/// no other is drawn so as well, alone, so that its draw takes the program of the other robots' joined painted
/// trims instead of one of its own. A large part keeps its own
/// draw, since posing its many vertices by bones would cost more than the draw. Vertices that repeat within a part
/// are stored once, and triangles without area are left out; so are a skinned model's, whose vertices that each
/// follow one bone are then posed by that bone alone, and whose painted surfaces of one part that differ in their
/// colour alone are drawn as one, in the place of the first. Every copy of one model shares these vertices and their
/// GPU buffers. A pet's body is a rigid model of the same kind (a mesh a bone, moved by its animation and its face)
/// and is joined alike.
class JoinedChassisParts final {
public:
    /// The name of the node that draws the joined parts, below the model's root.
    static constexpr std::string_view NODE_NAME = "joined_parts";

    /// Joins the parts of the chassis's loaded model that can be drawn together; a skinned model, and a part
    /// whose surface something changes on its own (the treads' scrolling material), keep their own draws, the
    /// skinned model with its vertices stored once and its painted surfaces in one draw.
    static void Join(DynamicMesh& chassis);

    /// Whether robots join their chassis parts when the chassis loads, and pets their body's (on by default); the
    /// measurements turn it off to compare.
    static void SetJoinsParts(bool joins);
};

}  // namespace tl
