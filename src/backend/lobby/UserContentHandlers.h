#pragma once

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend {

/// The HTTP side of the lobby: the content delivery of players' creations (their blobs), the servlet that
/// makes a verified player's game account and the one that shows a known account's robot at the login.
struct UserContentHandlers {
    static constexpr const char* BLOB_FOLDER = "blob";
    static constexpr const char* SNAPSHOT_FOLDER = "snapshot";
    static constexpr const char* CREATE_ACCOUNT_PATH = "/clusterstat/user/createaccount";
    static constexpr const char* LATEST_ROBOT_PATH = "/clusterstat/user/getlatestrobot";
    static constexpr const char* VIEWER_CONTENT_PATH = "/clusterstat/viewer/getcontentdata";

    /// "/ugc/<game>/<region>/blob/<type>/<id>.<extension>": the blob of a live creation of that region and type;
    /// of a private one only with its owner's token ("Authorization: Bearer").
    static HttpReply Blob(BackendContext& context, const HttpRequest& request);
    /// "/ugc/<game>/<region>/snapshot/<type>/<id>.<extension>": the picture of a live creation, of a private one
    /// only for its owner as the blob.
    static HttpReply Snapshot(BackendContext& context, const HttpRequest& request);
    /// "/halvane/cdn/avatars/<actor>_face.png" and "_full.png": a player's own pictures.
    static HttpReply Avatar(BackendContext& context, const HttpRequest& request);
    /// POST with the platform access token (as "Authorization: Bearer <token>" or the field "token") and the
    /// field "site" (the country), as JSON or a form. The account is the token's actor, named as its platform login;
    /// what the fields claim beside that (a "name") is not believed.
    static HttpReply CreateAccount(BackendContext& context, const HttpRequest& request);
    /// GET with the query "profileId" (and "country", the account's as the device knew it): the robot blob of that
    /// player's selected robot, else of the robot saved last. Robots are public, as their blobs are; no token is
    /// asked, since the device is not signed in yet.
    static HttpReply LatestRobot(BackendContext& context, const HttpRequest& request);
    /// GET with the query "content_id" and "content_type" (its content group: 1 robot part, 2 world prefab, 4 robot):
    /// the blob of that live creation, for a client started to show it. The viewer signs in nowhere, so a private
    /// creation is served as none, as the content delivery does without a token.
    static HttpReply ViewerContent(BackendContext& context, const HttpRequest& request);
};

}  // namespace tl::backend
